"""vornix while nothing of its window can be seen (unmapped, or covered whole by another window):
it sends the server no image at all, and the first image once the window shows again covers the
whole window. The processor time this saves is measured by scripts/measure-cpu-hidden.sh."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402

WIDTH, HEIGHT = 400, 300
WHITE = b"\xff\xff\xff"


class RestWhileHiddenTest(xs.ServerTest):
    def hide(self, host, how):
        """Hides the host; returns the call that shows it again."""
        if how == "unmapped":
            host.unmap()
            self.server.x.sync()
            return lambda: (host.map(), self.server.x.sync())
        cover = self.server.host_window(WIDTH + 20, HEIGHT + 20)  # made last, so on top
        return lambda: self.server.destroy(cover)

    def test_nothing_is_sent_while_hidden_and_the_whole_window_first_when_shown(self):
        for how in ("unmapped", "covered"):
            for name, args in (("turning", []), ("still", xs.STILL)):
                with self.subTest(f"{name}, {how}"):
                    host = self.server.host_window(WIDTH, HEIGHT)
                    with xs.Vornix(self.server, args + ["-window-id", hex(host.id)]) as run:
                        drawn = xs.wait_until(
                            lambda: WHITE * 8 not in self.server.picture(host, WIDTH, HEIGHT)[:8 * 3], 10)
                        self.assertTrue(drawn, run.errors())
                        show = self.hide(host, how)
                        time.sleep(0.5)  # a frame under way when it went is not counted
                        with xs.ImageRequests(self.server) as hidden:
                            time.sleep(1.5)
                        self.assertEqual(hidden.taken(), [])
                        self.assertTrue(run.running(), run.errors())
                        with xs.ImageRequests(self.server) as shown:
                            show()
                            self.assertTrue(xs.wait_until(shown.taken, 5), "nothing sent once shown")
                        self.assertEqual(shown.taken()[0][1:], (WIDTH, HEIGHT))
                        self.assertNotIn(WHITE, self.server.picture(host, WIDTH, HEIGHT)[:WIDTH * 3])
                    self.server.destroy(host)


if __name__ == "__main__":
    unittest.main()
