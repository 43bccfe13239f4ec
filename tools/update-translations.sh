#!/bin/bash
# Refreshes translation files from the sources: every text marked for translation in app/,
# framework/ and res/ gets an entry, new ones unfinished, and entries whose text has gone are
# dropped. No line numbers are kept, so that a change elsewhere in a file leaves them alone.
# `make translations` runs it on translations/; the suite runs it on copies. Qt's own
# update_translations (app/CMakeLists.txt) does the same.
# Usage: update-translations.sh LUPDATE FILE.ts...
set -euo pipefail
lupdate=$1
shift
cd "$(dirname "$0")/.."
"$lupdate" -silent -locations none -no-obsolete -source-language en app framework res -ts "$@"
