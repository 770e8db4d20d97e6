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
  # Braced, so that the shell's own word on a killed job goes where the wait's errors go.
  { wait "$pid"; } 2>/dev/null || true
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

# suite_sources SUITE FOLDER: the machine's own apt sources, with SUITE put in place of the
# machine's own release, written into FOLDER, and its proxy settings into FOLDER/proxies, an apt
# configuration; prints the paths of the source files, for mmdebstrap.
suite_sources() {
  local suite=$1 folder=$2 host_suite file
  host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && grep -qv '^[[:space:]]*\(#\|$\)' "$file" || continue
    sed "s/\b$host_suite\b/$suite/g" "$file" >"$folder/$(basename "$file")"
    echo "$folder/$(basename "$file")"
  done
  apt-config dump | grep -iE '^Acquire::[a-z]+::Proxy' >"$folder/proxies" || true
}

# The machine's own Debian mirror: the first URI that its apt sources give for its own release.
debian_mirror() {
  local host_suite file
  host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  {
    grep -hE '^\s*deb\s' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
      | awk -v suite="$host_suite" '$0 ~ "[[:space:]]" suite "[[:space:]]" {
          for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }'
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      awk -v suite="$host_suite" 'BEGIN { RS = ""; FS = "\n" }
        { uri = ""; found = 0
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^URIs:/) { sub(/^URIs:[[:space:]]*/, "", $i); split($i, u, " "); uri = u[1] }
            if ($i ~ /^Suites:/ && $i ~ "[[:space:]]" suite "([[:space:]]|$)") found = 1
          }
          if (found && uri != "") print uri }' "$file"
    done
  } | head -n1
}

# source_apt SUITE FOLDER: a private apt configuration in FOLDER that reads SUITE's source
# packages from the machine's own mirror. Only its source list and its state and cache folders
# are its own; everything else, such as a proxy in apt.conf.d, is the machine's. The machine's
# apt sources stay as they are. Sets source_apt_opts, for apt-get and apt-cache.
source_apt() {
  local suite=$1 folder=$2 uri keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  uri=$(debian_mirror)
  [ -n "$uri" ] || uri=http://deb.debian.org/debian
  mkdir -p "$folder/state/lists/partial" "$folder/cache/archives/partial" "$folder/sources.list.d"
  printf 'deb-src [signed-by=%s] %s %s main\ndeb-src [signed-by=%s] %s %s-updates main\n' \
    "$keyring" "$uri" "$suite" "$keyring" "$uri" "$suite" >"$folder/sources.list"
  source_apt_opts=(
    -o "Dir::State=$folder/state"
    -o "Dir::State::status=/var/lib/dpkg/status"
    -o "Dir::Cache=$folder/cache"
    -o "Dir::Etc::SourceList=$folder/sources.list"
    -o "Dir::Etc::SourceParts=$folder/sources.list.d"
  )
}

# source_version PACKAGE: the newest version of a source package through source_apt's
# configuration, whose lists are read first when it has none.
source_version() {
  local version
  version=$(apt-cache "${source_apt_opts[@]}" showsrc "$1" 2>/dev/null \
    | awk '/^Version:/ { print $2 }' | sort -V | tail -n1 || true)
  if [ -z "$version" ]; then
    apt-get "${source_apt_opts[@]}" update -qq
    version=$(apt-cache "${source_apt_opts[@]}" showsrc "$1" 2>/dev/null \
      | awk '/^Version:/ { print $2 }' | sort -V | tail -n1 || true)
  fi
  echo "$version"
}

# fetch_source PACKAGE VERSION FOLDER: fetches and unpacks that source package into FOLDER through
# source_apt's configuration; prints the path of the unpacked tree.
fetch_source() {
  local package=$1 version=$2 folder=$3
  (cd "$folder" && apt-get "${source_apt_opts[@]}" source -qq "$package=$version" >/dev/null 2>&1)
  find "$folder" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n1
}

# in_chroot ROOT FOLDER... -- COMMAND...: runs COMMAND as root inside ROOT, in a private mount
# namespace with /proc, /dev and each FOLDER bound in at the same path, so that paths read the
# same inside and out; the mounts end with the command. The environment is a plain one.
in_chroot() {
  local root=$1
  shift
  unshare --mount --propagation private /bin/bash -c '
    set -e
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    while [ "$1" != -- ]; do
      mkdir -p "$root$1"
      mount --bind "$1" "$root$1"
      shift
    done
    shift
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
      LC_ALL=C.UTF-8 "$@"
  ' in_chroot "$root" "$@"
}
