"""How vornix ends: cleanly (status 0, nothing on stderr) on SIGTERM or SIGINT, also while its X
server is stopped, when its window goes and when its own window is closed; with one line naming
the problem and status 1 for a bad command line, a window that does not exist or that X images
cannot cover, and a server that goes away."""

import os
import random
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402


class LifetimeTest(xs.ServerTest):
    def start_in_host(self, args=()):
        host = self.server.host_window(480, 360)
        run = xs.Vornix(self.server, list(args) + ["-window-id", hex(host.id)])
        # Running and drawing: the host's white background is painted over.
        drawn = xs.wait_until(lambda: b"\xff\xff\xff" * 4 not in self.server.picture(host, 480, 360)[:4 * 3], 10)
        self.assertTrue(drawn, run.errors())
        return host, run

    def test_a_stop_signal_ends_it_cleanly_while_it_draws(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            for own in (False, True):
                with self.subTest(f"{signal.Signals(number).name} {'own window' if own else 'host'}"):
                    if own:
                        host, run = None, xs.Vornix(self.server, [])
                        self.assertIsNotNone(self.server.find_window("Vornix"), run.errors())
                    else:
                        host, run = self.start_in_host()
                    with run:
                        self.assertTrue(run.stays_running(0.3), run.errors())
                        run.signal(number)
                        self.assertEqual(run.wait_exit(), 0)
                        self.assertEqual(run.errors(), "")
                    if host:
                        self.server.destroy(host)

    def test_destroying_the_host_ends_it(self):
        # Several times: the window may go between two frames or while one is sent.
        for attempt in range(5):
            with self.subTest(attempt=attempt):
                host, run = self.start_in_host()
                with run:
                    self.assertTrue(run.stays_running(0.1 * attempt), run.errors())
                    self.server.destroy(host)
                    self.assertEqual(run.wait_exit(), 0)
                    self.assertEqual(run.errors(), "")

    def test_keys_sent_to_a_host_are_not_its_own(self):
        host, run = self.start_in_host()
        with run:
            self.server.send_key(host, "q")
            self.server.send_key(host, "Escape")
            self.assertTrue(run.stays_running(0.5), run.errors())
        self.server.destroy(host)

    def test_the_own_window_closes_on_q_escape_and_the_window_managers_close(self):
        for how in ("q", "Escape", "WM_DELETE_WINDOW"):
            with self.subTest(how):
                with xs.Vornix(self.server, []) as run:
                    window = self.server.find_window("Vornix")
                    self.assertIsNotNone(window, run.errors())
                    if how == "WM_DELETE_WINDOW":
                        self.server.send_delete(window)
                    else:
                        self.server.send_key(window, how)
                    self.assertEqual(run.wait_exit(), 0)
                    self.assertEqual(run.errors(), "")

    def test_bad_command_lines_and_missing_windows_give_one_line_and_status_1(self):
        # Made first: the id of the destroyed window is not handed out again while it lives.
        input_only = self.server.root.create_window(0, 0, 10, 10, 0, 0, xs.X.InputOnly, xs.X.CopyFromParent)
        # X sizes reach 65535, image positions only 32767.
        wide = self.server.host_window(32768, 16, mapped=False)
        tall = self.server.host_window(16, 40000, mapped=False)
        gone = self.server.host_window(10, 10)
        self.server.destroy(gone)
        cases = [
            (["--shape", "sphere"], {}, 'vornix: --shape: "sphere" is not a shape word (--help lists them)'),
            (["-speed-index", "21"], {}, 'vornix: -speed-index: "21" is not a speed index from 0 to 20'),
            (["-frobnicate"], {}, 'vornix: unknown or ambiguous option "-frobnicate" (see --help)'),
            (["-window-id", "0x12zz"], {}, 'vornix: -window-id: "0x12zz" is not a window id (decimal or 0x hex)'),
            (["-window-id", hex(gone.id)], {}, f"vornix: window {hex(gone.id)} does not exist"),
            ([], {"XSCREENSAVER_WINDOW": hex(gone.id)}, f"vornix: window {hex(gone.id)} does not exist"),
            (["-window-id", hex(input_only.id)], {},
             f"vornix: window {hex(input_only.id)} is an input-only window and shows no picture"),
            (["-window-id", hex(wide.id)], {},
             f"vornix: window {hex(wide.id)} is 32768x16, more than the 32767 pixels a side that X images reach"),
            ([], {"XSCREENSAVER_WINDOW": hex(tall.id)},
             f"vornix: window {hex(tall.id)} is 16x40000, more than the 32767 pixels a side that X images reach"),
            (["-root"], {"XSCREENSAVER_WINDOW": "root"}, 'vornix: XSCREENSAVER_WINDOW: "root" is not a window id'),
            ([], {"DISPLAY": ":999999"}, 'vornix: cannot open the display ":999999"'),
        ]
        for args, env, message in cases:
            with self.subTest(" ".join(args) or str(env)):
                status, errors = xs.run_once(self.server, args, env=self.server.env(**env))
                self.assertEqual(status, 1)
                self.assertEqual(errors, message + "\n")

    def test_a_host_grown_beyond_what_x_images_reach_ends_it_with_one_line(self):
        host, run = self.start_in_host()
        with run:
            self.server.resize(host, 32768, 360)
            self.assertEqual(run.wait_exit(), 1)
            self.assertEqual(run.errors(), f"vornix: window {hex(host.id)} is 32768x360, more than the 32767 "
                                           "pixels a side that X images reach\n")
        self.server.destroy(host)

    def test_help_lists_the_options(self):
        result = subprocess.run([xs.VORNIX, "-help"], env=self.server.env(), capture_output=True, text=True,
                                timeout=10)
        self.assertEqual(result.returncode, 0)
        for option in ("--shape NAME", "--wireframe", "--3d on|off", "--speed-index",
                       "--root", "--window-id"):
            self.assertIn(option, result.stdout)


class ServerTroubleTest(unittest.TestCase):
    """Each case on an Xvfb of its own, which it stops or kills."""

    def test_a_stop_signal_ends_it_while_the_server_is_stopped(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal.Signals(number).name), xs.Xvfb(size="640x480x24") as server:
                with xs.Vornix(server, ["-root"]) as run:
                    self.assertTrue(xs.wait_until(lambda: any(server.picture(server.root, 640, 480)), 10), run.errors())
                    server.process.send_signal(signal.SIGSTOP)
                    try:
                        self.assertTrue(run.stays_running(0.5), run.errors())  # now waiting for the server
                        run.signal(number)
                        self.assertEqual(run.wait_exit(2), 0)
                    finally:
                        server.process.send_signal(signal.SIGCONT)
                    self.assertEqual(run.errors(), "")

    def test_a_server_that_goes_away_ends_it_with_one_line_and_status_1(self):
        # At random moments of its run: between frames, while one is sent, while it waits.
        moments = random.Random(19)
        for attempt in range(12):
            with self.subTest(attempt=attempt), xs.Xvfb(size="640x480x24") as server:
                with xs.Vornix(server, ["-root", "--wireframe"] if attempt % 2 else ["-root"]) as run:
                    self.assertTrue(xs.wait_until(lambda: any(server.picture(server.root, 640, 480)), 10), run.errors())
                    self.assertTrue(run.stays_running(moments.uniform(0, 0.3)), run.errors())
                    server.process.kill()
                    server.process.wait()
                    self.assertEqual(run.wait_exit(), 1)  # a death by signal would be negative
                    self.assertEqual(run.errors(), "vornix: the connection to the X server was lost\n")


if __name__ == "__main__":
    unittest.main()
