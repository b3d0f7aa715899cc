#!/bin/sh
# The checking scripts of tools/ must fail, and say why, when what they check fails:
#   run-benchmarks.sh  a benchmark that reports an error (its binary still exits 0), or one that fails;
#   check-format.sh    a tree that is no git checkout, where it has no file list to check;
#   check-layers.sh    an include against the layers, written with quotes or with angle brackets.
# Usage: tool-scripts-test.sh SOURCE_DIR
src=${1:?usage: tool-scripts-test.sh SOURCE_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrune-tools-XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# expect STATUS(0|nonzero) TEXT_IN_OUTPUT DESCRIPTION -- COMMAND...
expect() {
  want=$1 text=$2 what=$3
  shift 4
  output=$("$@" 2>&1)
  status=$?
  if [ "$want" = 0 ] && [ "$status" -ne 0 ]; then fail "$what: exit $status, expected success"; fi
  if [ "$want" != 0 ] && [ "$status" -eq 0 ]; then fail "$what: exit 0, expected a failure"; fi
  case $output in *"$text"*) ;; *) fail "$what: the output does not say \"$text\""; echo "$output" | sed 's/^/  | /' ;; esac
}

# ---- run-benchmarks.sh, with stand-ins that write the JSON a benchmark binary writes ----
fake_bench() {  # fake_bench PATH EXIT_STATUS ERROR(yes|no)
  cat >"$1" <<SCRIPT
#!/bin/sh
for a; do case \$a in --benchmark_out=*) out=\${a#--benchmark_out=} ;; esac; done
if [ $3 = yes ]; then
  printf '{\n  "benchmarks": [\n    {\n      "name": "BM_Broken/9",\n      "error_occurred": true,\n      "error_message": "cannot read the boards"\n    }\n  ]\n}\n' >"\$out"
else
  printf '{\n  "benchmarks": [\n    {\n      "name": "BM_Fine",\n      "real_time": 1.5\n    }\n  ]\n}\n' >"\$out"
fi
exit $2
SCRIPT
  chmod +x "$1"
}
mkdir -p "$work/bench-ok" "$work/bench-error" "$work/bench-crash" "$work/bench-none"
fake_bench "$work/bench-ok/bench_fine" 0 no
fake_bench "$work/bench-error/bench_fine" 0 no
fake_bench "$work/bench-error/bench_broken" 0 yes
fake_bench "$work/bench-crash/bench_crash" 3 no
expect 0 "== bench_fine" "benchmarks without errors" -- sh "$src/tools/run-benchmarks.sh" "$work/bench-ok"
expect 1 "BM_Broken/9" "a benchmark that reports an error" -- sh "$src/tools/run-benchmarks.sh" "$work/bench-error"
expect 1 "cannot read the boards" "the error's message" -- sh "$src/tools/run-benchmarks.sh" "$work/bench-error"
expect 1 "bench_crash failed" "a benchmark binary that fails" -- sh "$src/tools/run-benchmarks.sh" "$work/bench-crash"
expect 1 "No benchmarks" "no benchmark built" -- sh "$src/tools/run-benchmarks.sh" "$work/bench-none"

# ---- check-format.sh outside a git checkout ----
mkdir -p "$work/nogit/tools" "$work/nogit/engine"
cp "$src/tools/check-format.sh" "$work/nogit/tools/"
printf 'int  badly (  ) {return 0;}\n' >"$work/nogit/engine/Bad.cpp"
expect 1 "not a git checkout" "check-format outside git" -- env GIT_CEILING_DIRECTORIES="$work" sh "$work/nogit/tools/check-format.sh"

# ---- check-layers.sh, on a small tree of its own ----
layers() {  # layers DIR: a tree with one file per folder, each including only what it may
  mkdir -p "$1/tools" "$1/engine/techniques" "$1/app/logic" "$1/panels/logic" "$1/exchange/logic" "$1/controls"
  cp "$src/tools/check-layers.sh" "$1/tools/"
  printf '#include <vector>\n#include "engine/Board.h"\n' >"$1/engine/Board.cpp"
  printf '#include <string>\n#include "engine/Board.h"\n' >"$1/app/logic/Model.cpp"
  printf '#include <QWidget>\n#include "app/logic/Model.h"\n' >"$1/controls/Button.cpp"
  printf '#include <QWidget>\n#include "controls/Button.h"\n' >"$1/panels/Pane.cpp"
  printf '#include <QDialog>\n#include "controls/Button.h"\n' >"$1/exchange/Dlg.cpp"
  printf '#include "panels/Pane.h"\n#include "exchange/Dlg.h"\n' >"$1/app/Main.cpp"
}
layers "$work/clean"
expect 0 "no include runs against the layers" "a tree that keeps the layers" -- sh "$work/clean/tools/check-layers.sh"
layers "$work/angled"
printf '#include <app/TavruneDlg.h>\n' >>"$work/angled/panels/Pane.cpp"
expect 1 "panels/Pane.cpp:3:#include <app/TavruneDlg.h>" "an include with angle brackets" -- sh "$work/angled/tools/check-layers.sh"
layers "$work/quoted"
printf '#include "exchange/Dlg.h"\n' >>"$work/quoted/panels/Pane.cpp"
printf '#include "app/Main.h"\n' >>"$work/quoted/exchange/Dlg.cpp"
printf '#include <QString>\n' >>"$work/quoted/engine/Board.cpp"
expect 1 "panels/Pane.cpp:3" "a pane that includes an exchange window" -- sh "$work/quoted/tools/check-layers.sh"
expect 1 "exchange/Dlg.cpp:3" "an exchange window that includes app/" -- sh "$work/quoted/tools/check-layers.sh"
expect 1 "engine/Board.cpp:3:#include <QString>" "Qt in the engine" -- sh "$work/quoted/tools/check-layers.sh"

[ "$failures" -eq 0 ] && echo "tool-scripts-test: every tool fails when what it checks fails"
[ "$failures" -eq 0 ]
