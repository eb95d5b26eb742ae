#include <memory>

#include "maze/Method.h"
#include "maze/Text.h"

namespace maze {

// Each method's file makes its generator.
std::unique_ptr<Generator> makeBou(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeAna(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeKabe(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeBacktracker(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeAldousBroder(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeWilson(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makePrim(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeSimplePrim(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeKruskal(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeGrowingTree(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeHuntAndKill(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeEller(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeBinaryTree(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeSidewinder(Grid&, Random&, const Layout&);
std::unique_ptr<Generator> makeDivision(Grid&, Random&, const Layout&);

// And what the explanation beside the board says of it.
extern const Explanation kBouExplanation;
extern const Explanation kAnaExplanation;
extern const Explanation kKabeExplanation;
extern const Explanation kBacktrackerExplanation;
extern const Explanation kAldousBroderExplanation;
extern const Explanation kWilsonExplanation;
extern const Explanation kPrimExplanation;
extern const Explanation kSimplePrimExplanation;
extern const Explanation kKruskalExplanation;
extern const Explanation kGrowingTreeExplanation;
extern const Explanation kHuntAndKillExplanation;
extern const Explanation kEllerExplanation;
extern const Explanation kBinaryTreeExplanation;
extern const Explanation kSidewinderExplanation;
extern const Explanation kDivisionExplanation;

namespace {

constexpr uint32_t kSquares = shapeBit(Shape::Square);
// The methods that only ask a room for its neighbours.
constexpr uint32_t kAnyShape = kSquares | shapeBit(Shape::Hex) | shapeBit(Shape::Triangle) |
                               shapeBit(Shape::Circle) | shapeBit(Shape::Masked);

// The three with buttons first, then the further methods in the order the menu lists them.
const Method kMethods[] = {
    {"bou", MAZE_TEXT("棒倒し法"), "bar-toppling", {1}, kSquares, makeBou, &kBouExplanation},
    {"ana", MAZE_TEXT("穴掘り法"), "hole-digging", {2}, kSquares, makeAna, &kAnaExplanation},
    {"kabe", MAZE_TEXT("壁伸し法"), "wall-extending", {1}, kSquares, makeKabe, &kKabeExplanation},
    {"backtracker",
     MAZE_TEXT("再帰的バックトラック法"),
     "recursive backtracker",
     {1},
     kAnyShape,
     makeBacktracker,
     &kBacktrackerExplanation},
    {"aldous-broder",
     MAZE_TEXT("アルダス・ブローダー法"),
     "Aldous–Broder",
     {1},
     kAnyShape,
     makeAldousBroder,
     &kAldousBroderExplanation},
    {"wilson",
     MAZE_TEXT("ウィルソン法"),
     "Wilson",
     {1},
     kAnyShape,
     makeWilson,
     &kWilsonExplanation},
    {"prim", MAZE_TEXT("プリム法"), "Prim", {1}, kAnyShape, makePrim, &kPrimExplanation},
    {"simple-prim",
     MAZE_TEXT("簡易プリム法"),
     "simplified Prim",
     {1},
     kAnyShape,
     makeSimplePrim,
     &kSimplePrimExplanation},
    {"kruskal",
     MAZE_TEXT("クラスカル法"),
     "Kruskal",
     {1},
     kAnyShape,
     makeKruskal,
     &kKruskalExplanation},
    {"growing-tree",
     MAZE_TEXT("成長木法"),
     "growing tree",
     {1},
     kAnyShape,
     makeGrowingTree,
     &kGrowingTreeExplanation},
    {"hunt-and-kill",
     MAZE_TEXT("ハント・アンド・キル法"),
     "hunt-and-kill",
     {1},
     kAnyShape,
     makeHuntAndKill,
     &kHuntAndKillExplanation},
    {"eller", MAZE_TEXT("エラー法"), "Eller", {1}, kSquares, makeEller, &kEllerExplanation},
    {"binary-tree",
     MAZE_TEXT("二分木法"),
     "binary tree",
     {1},
     kSquares,
     makeBinaryTree,
     &kBinaryTreeExplanation},
    {"sidewinder",
     MAZE_TEXT("サイドワインダー法"),
     "sidewinder",
     {1},
     kSquares,
     makeSidewinder,
     &kSidewinderExplanation},
    {"division",
     MAZE_TEXT("再帰分割法"),
     "recursive division",
     {1},
     kSquares,
     makeDivision,
     &kDivisionExplanation},
};

}  // namespace

std::span<const Method> methods() { return kMethods; }

const Method* methodNamed(std::string_view name) {
  for (const Method& m : kMethods)
    if (name == m.id || name == m.name) return &m;
  return nullptr;
}

}  // namespace maze
