# shellcheck shell=bash
# Sourced by the measuring scripts: the processor time of a process and the waits for one.
# ms_per_second reads the length of the measured window from $seconds.
# Run on its own, it only says what it is.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  echo "scripts/cpu-time.sh is sourced by the other scripts: the processor time of a process, for the measuring scripts. It does nothing on its own."
  case ${1:-} in "" | -h | --help) exit 0 ;; *) exit 2 ;; esac
fi
ticks_per_second=$(getconf CLK_TCK)

# utime + stime of a process in clock ticks (0 when it is gone).
cpu_ticks() {
  [ -n "$1" ] && [ -r "/proc/$1/stat" ] || { echo 0; return; }
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

ms_per_second() {
  awk -v d="$1" -v t="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%7.0f", 1000 * d / t / s }'
}

# sample_run PID SERVER_PID: waits 3 s (start-up and the first frames are not counted), then
# $seconds more, and sets sampled_own and sampled_server to the clock ticks that the process and
# the server took in those $seconds; returns 1 when the process is gone by then.
# shellcheck disable=SC2034  # sampled_own and sampled_server are for the caller
sample_run() {
  sleep 3
  local p0 x0
  p0=$(cpu_ticks "$1"); x0=$(cpu_ticks "$2")
  sleep "$seconds"
  sampled_own=$(($(cpu_ticks "$1") - p0)); sampled_server=$(($(cpu_ticks "$2") - x0))
  alive "$1"
}

# Whether a process runs (an ended child that is not yet reaped does not).
alive() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ "$state" != Z* ]]
}

# Waits up to 20 s for a child process to end.
wait_gone() {
  for _ in $(seq 200); do
    alive "$1" || { wait "$1" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  echo "process $1 did not end" >&2
}
