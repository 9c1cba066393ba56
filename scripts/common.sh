# Sourced by the scripts beside it. VYR_BUILD selects another build tree than build/.

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${VYR_BUILD:-$source_dir/build}

die() {
  echo "${0##*/}: $*" >&2
  exit 1
}

preset_dir() {
  if [ "$1" = release ]; then echo "$source_dir/build"; else echo "$source_dir/build-$1"; fi
}

job_count() { echo "${VYR_JOBS:-$(nproc)}"; }

install_packages() {
  local package missing=() as_root=()
  command -v dpkg-query >/dev/null || return 0
  for package in "$@"; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  # The package tools' own output goes to a log: one line here for the whole step.
  local log=$source_dir/build/packages.log
  mkdir -p "${log%/*}"
  echo "Installing ${#missing[@]} Debian packages (the details go to ${log#"$source_dir"/})..." >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  if ! { "${as_root[@]}" apt-get update -q && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -q -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1 </dev/null; then
    tail -20 "$log" >&2
    die "cannot install these packages: ${missing[*]}; see $log"
  fi
}
