#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/.ci/install-deps"
build="$("$root/.ci/configure" | tail -n 1)"
jobs="$(nproc)"
cmake --build "$build" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
# The pictures the drawing tests check are kept there for people to look at.
export BW_DRAWING_SHOTS="$build/test-pictures"
mkdir -p "$BW_DRAWING_SHOTS"
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 300 || status=$?
"$root/.ci/list-skipped" "$build"
exit "$status"
