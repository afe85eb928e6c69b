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

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Without sudo here, root must install them: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing: ${missing[*]}" >&2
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

# run_tests FOLDER [CTEST OPTION...]: runs the tests of a build folder, and then names each test that
# was skipped with the reason it gave, which ctest itself does not show.
run_tests() {
  local status=0 said
  said=$(mktemp)
  ctest --test-dir "$1" -j "$(nproc)" --output-on-failure --no-tests=error "${@:2}" | tee "$said" ||
    status=$?
  skip_reasons "$said" "$1/Testing/Temporary/LastTest.log"
  rm -f "$said"
  return $status
}

# skip_reasons SAID LOG: each test that ctest said it skipped, with what the test printed after
# "Skipped" in ctest's log, as a Google Test program does, or else the last line it printed.
skip_reasons() {
  [ -f "$2" ] || return 0
  awk '
    FNR == NR {
      if (sub(/ \(Skipped\)$/, "") && sub(/^\t *[0-9]+ - /, "")) order[++count] = $0
      next
    }
    / Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); why = last = ""; inReason = 0 }
    $0 == "<end of output>" { inOutput = 0; reasons[name] = why != "" ? why : last }
    inOutput && /^\[  SKIPPED \] / { inReason = 0 }
    inOutput && inReason && NF { why = why (why == "" ? "" : " ") $0 }
    inOutput && /: Skipped$/ { inReason = 1 }
    inOutput && NF { last = $0 }
    /^Output:$/ { getline; inOutput = 1 }
    END {
      if (!count) exit
      print "Skipped, and why:"
      for (i = 1; i <= count; ++i) {
        why = order[i] in reasons && reasons[order[i]] != "" ? reasons[order[i]] : "it gave no reason"
        print "  " order[i] ": " why
      }
    }' "$1" "$2"
}

# run_whole FOLDER [GTEST OPTION...]: as scripts/test-whole says, each program within
# VARNOCK_TEST_TIMEOUT seconds, 15 minutes by default.
run_whole() {
  local limit=${VARNOCK_TEST_TIMEOUT:-900}
  [[ $limit =~ ^[0-9]+$ ]] && [ "$limit" -gt 0 ] ||
    { echo "VARNOCK_TEST_TIMEOUT is a number of seconds, not '$limit'" >&2; return 2; }
  local scratch program name passed=0 failed=0
  scratch=$(mktemp -d)
  trap "rm -rf '$scratch'" EXIT
  local programs=("$1"/bin/*_tests)
  for program in "${programs[@]}"; do
    name=$(basename "$program")
    mkdir "$scratch/$name"
    (
      cd "$scratch/$name"
      status=0 start=$SECONDS
      # The program and all it started, which share its group, are ended with it.
      timeout --kill-after=10 "$limit" "$program" "${@:2}" >"$scratch/$name.log" 2>&1 || status=$?
      # timeout says 124, or 137 where the program had to be killed.
      if { [ $status = 124 ] || [ $status = 137 ]; } && [ $((SECONDS - start)) -ge "$limit" ]; then
        status=late
      fi
      echo "$status" >"$scratch/$name.rc"
    ) &
  done
  wait

  local status
  for program in "${programs[@]}"; do
    name=$(basename "$program")
    status=$(cat "$scratch/$name.rc")
    if [ "$status" = 0 ]; then
      passed=$((passed + 1))
      continue
    fi
    failed=$((failed + 1))
    cat "$scratch/$name.log"
    if [ "$status" = late ]; then
      echo "$name ran out of time: it was stopped after $limit s (VARNOCK_TEST_TIMEOUT)"
    else
      echo "$name failed when run whole (exit $status)"
    fi
  done
  rm -rf "$scratch"
  echo "whole: $passed passed, $failed failed"
  [ "$failed" = 0 ]
}

# stop_jobs: ends the script's background jobs, and kills those that still run 10 s later.
stop_jobs() {
  local pids pid deadline=$((SECONDS + 10))
  pids=$(jobs -p)
  [ -n "$pids" ] || return 0
  kill $pids 2>/dev/null || true
  for pid in $pids; do
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
  done
  kill -KILL $pids 2>/dev/null || true
  wait
}

# start_display [WxH]: starts an X server that ends with the script, and points DISPLAY at it.
start_display() {
  local size=${1:-1600x1440}
  scratch=$(mktemp -d)
  trap 'stop_jobs; rm -rf "$scratch"' EXIT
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
