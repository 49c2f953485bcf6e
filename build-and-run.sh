#!/usr/bin/env bash
# Builds the program and starts it; arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/.ci/install-deps"
build="$("$root/.ci/configure" | tail -n 1)"
cmake --build "$build" --parallel "$(nproc)" --target braceworks
exec "$build/app/braceworks" "$@"
