# Helpers that the scripts share; sourced, never run:
#
#   source "$(dirname "$0")/lib.sh"          (from scripts/; tests/e2e/run names its path)
#
# Nothing here sets shell options or traps: each script keeps its own.

# Runs a command as root: through sudo when not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# install_missing PACKAGE...: installs, without their recommendations, the Debian packages that
# are not installed yet.
install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# wait_for SECONDS CHECK...: runs CHECK every tenth of a second until it passes (0) or the
# seconds run out (1). What the check said last is kept in $wait_for_log, when the script names
# one, for its failure message.
wait_for() {
  local seconds=$1
  shift
  local deadline=$(($(date +%s%N) + seconds * 1000000000))
  until "$@" >"${wait_for_log:-/dev/null}" 2>&1; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# end_process PID: asks the process to end, forces it after three seconds, and reaps it when it
# is a child of this shell. An empty PID is nothing to end.
end_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# start_xvfb FOLDER: a private X display of 1280 x 1024 that picks a free number itself. Exports
# DISPLAY and sets xvfb_pid, which the caller ends with end_process; the display's number and its
# log are written in FOLDER (display.txt, xvfb.log).
start_xvfb() {
  local folder=$1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display.txt" >"$folder/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if ! wait_for 10 test -s "$folder/display.txt"; then
    echo "Xvfb gave no display: $(cat "$folder/xvfb.log")" >&2
    return 1
  fi
  DISPLAY=:$(head -n1 "$folder/display.txt")
  export DISPLAY
}
