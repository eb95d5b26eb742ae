#!/usr/bin/env bash
# Lists our translation units from a build's compile_commands.json (default: build/default): every
# file under maze/, pictures/, masks/, cli/, tests/, fuzz/ and app/, nothing generated (moc,
# autogen) and nothing of the build directory itself.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
db="${1:-$root/build/default}/compile_commands.json"
[ -f "$db" ] || { echo "no $db: build the default preset first" >&2; exit 1; }
grep -o '"file": "[^"]*"' "$db" | sed 's/^"file": "\(.*\)"$/\1/' |
  grep -E "^$root/(maze|pictures|masks|cli|tests|fuzz|app)/" | grep -vE '/(moc_|qrc_|ui_)|_autogen/' | sort -u
