#!/bin/sh
# Runs one end-to-end case on an X server of its own.
# Usage: run-case.sh FIRST_SERVER_NUMBER DRIVER CASE GAME WORK_DIR ARTIFACT_DIR
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed (scripts/deps test installs it): end-to-end case skipped"
    exit 77
fi
server=$1
shift
# No reset when the last client leaves: the driver's short xdotool calls come and go, and a
# client that connects while the server resets is refused.
exec xvfb-run -n "$server" -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" "$@"
