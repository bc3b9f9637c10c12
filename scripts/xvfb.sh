# shellcheck shell=bash
# Sourced by the scripts that need a virtual X display of their own.
# Run on its own, it only says what it is.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  echo "scripts/xvfb.sh is sourced by the other scripts: the start of a virtual X display, for the scripts that need one. It does nothing on its own."
  case ${1:-} in "" | -h | --help) exit 0 ;; *) exit 2 ;; esac
fi

# end_run: ends the program ($program_pid) and the X server ($xvfb_pid) that the script started,
# where they run, and removes its folder $state; for the scripts that measure a program on the
# display (the waits come from scripts/cpu-time.sh).
end_run() {
  if [ -n "${program_pid:-}" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait_gone "$program_pid"
  fi
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$state"
}

# start_xvfb STATE_DIR SCREEN [XVFB_ARGS...]: starts Xvfb with one screen of SCREEN (WxHxDEPTH) on
# a display it picks itself and tells through a pipe (into STATE_DIR/display); sets xvfb_pid and
# xvfb_display (":N"), or returns 1 when no display was told within 10 s. -noreset keeps the server
# (and the pointer position) as it is when its last client disconnects between programs.
# shellcheck disable=SC2034  # xvfb_pid and xvfb_display are for the caller
start_xvfb() {
  local state=$1 screen=$2
  shift 2
  rm -f "$state/display"
  Xvfb -displayfd 3 -screen 0 "$screen" "$@" -nolisten tcp -noreset 3>"$state/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$state/display" ] && break
    sleep 0.1
  done
  [ -s "$state/display" ] || return 1
  xvfb_display=":$(tr -d '[:space:]' <"$state/display")"
}
