#!/bin/bash
# Remakes docs/screenshot.png, the dialog after the typical use, and docs/action-*.png, the
# picture of the action for each case of the picture tests; all drawn offscreen.
# Needs the test build (make test, or make build-tests).
set -euo pipefail
cd "$(dirname "$0")/.."
QT_QPA_PLATFORM=offscreen build/tests/mirel-screenshot docs/screenshot.png 2>/dev/null
echo "wrote docs/screenshot.png"
QT_QPA_PLATFORM=offscreen build/tests/mirel-action-pictures docs 2>/dev/null
echo "wrote docs/action-*.png"
