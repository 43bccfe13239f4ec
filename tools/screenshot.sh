#!/bin/bash
# Remakes docs/screenshot.png: the dialog after the typical use, drawn offscreen.
# Needs the test build (make test, or make build-tests).
set -euo pipefail
cd "$(dirname "$0")/.."
QT_QPA_PLATFORM=offscreen build/tests/mirel-screenshot docs/screenshot.png 2>/dev/null
echo "wrote docs/screenshot.png"
