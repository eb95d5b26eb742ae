#include <new>
#include <string_view>
#include <vector>

#include "cli/Console.h"
#include "cli/Mazegen.h"
#include "common/Language.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    return cli::runMazegen(args);
  } catch (const std::bad_alloc&) {
    // The estimate made up front leaves a margin, not a promise: what the system still refuses
    // ends here, in one line, rather than in an abort.
    cli::say(common::translate("mazegen", "not enough memory for this work"));
    return 1;
  }
}
