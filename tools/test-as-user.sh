#!/bin/sh
# Runs the engine's and the logic library's tests once as an ordinary user (CI runs it as root,
# after the root run of every test): a test must never lean on files that another user's run left
# behind in the temporary folder. Usage: tools/test-as-user.sh BUILD_DIR
set -eu
build=$(cd "${1:-build}" && pwd)
user=tavrune-ci
if [ "$(id -u)" -ne 0 ]; then
  # Already an ordinary user: the tests run as this one.
  "$build/tests/engine_tests" --gtest_brief=1 && exec "$build/tests/logic_tests" --gtest_brief=1
fi
if ! id "$user" >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" ||
    { echo "test-as-user: cannot create the user $user" >&2; exit 1; }
fi
for binary in engine_tests logic_tests; do
  if ! runuser -u "$user" -- test -x "$build/tests/$binary"; then
    echo "test-as-user: $build/tests/$binary cannot be run by $user; the build folder and every folder" \
      "above it must be readable by others (clone to /tmp, for instance)" >&2
    exit 1
  fi
done
# A clean environment, as a newcomer's login would give: the user's own TMPDIR default (/tmp).
status=0
for binary in engine_tests logic_tests; do
  echo "test-as-user: $binary as $user"
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME=/nonexistent LANG=C.UTF-8 \
    sh -c "cd /tmp && '$build/tests/$binary' --gtest_brief=1" || status=1
done
[ "$status" -eq 0 ] || echo "test-as-user: tests failed for the ordinary user $user" >&2
exit $status
