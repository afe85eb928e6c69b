# Sourced by the other scripts.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
  local missing=() package
  for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}" >&2
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  [ "$(id -u)" = 0 ] || apt=(sudo "${apt[@]}")
  "${apt[@]}" update >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

build_folder() {
  if [ "$1" = release ]; then echo "$root/build"; else echo "$root/build-$1"; fi
}

# build PRESET [TARGET...]
build() {
  local folder
  folder=$(build_folder "$1")
  [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
  ninja -C "$folder" "${@:2}" >&2
}

# start_display [WxH]: starts an X server that ends with the script, and points DISPLAY at it.
start_display() {
  local size=${1:-1600x1440}
  scratch=$(mktemp -d)
  trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  eventually "the X server to start" test -s "$scratch/display"
  export DISPLAY=":$(cat "$scratch/display")"
  unset WAYLAND_DISPLAY
}

# eventually WHAT COMMAND...: repeats the command until it succeeds, for at most a minute.
eventually() {
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    [ $SECONDS -lt $deadline ] || { echo "Gave up waiting for $1" >&2; exit 1; }
    sleep 0.05
  done
}
