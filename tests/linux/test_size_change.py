"""vornix follows its window's size: after the host or its own window changes size, the frames fill
the new size exactly as vornix-render draws them at that size."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402


class SizeChangeTest(xs.ServerTest):
    def assert_shows_render(self, window, width, height, args, run):
        self.assert_shows(window, width, height, xs.render_reference(width, height, args), run)

    def test_a_resized_host_gets_the_picture_of_its_new_size(self):
        host = self.server.host_window(400, 300)
        with xs.Vornix(self.server, xs.STILL + ["-window-id", str(host.id)]) as run:
            self.assert_shows_render(host, 400, 300, xs.STILL, run)
            for width, height in [(600, 360), (250, 400), (1, 1), (700, 500)]:
                with self.subTest(f"{width}x{height}"):
                    self.server.resize(host, width, height)
                    self.assert_shows_render(host, width, height, xs.STILL, run)
                    # The old image's shared segment went with it.
                    self.assertEqual(run.shared_segments(), 1)
            self.assertTrue(run.running(), run.errors())
        self.server.destroy(host)

    def test_the_own_window_follows_its_size(self):
        args = xs.STILL + ["--wireframe"]
        with xs.Vornix(self.server, args + ["--geometry", "300x200"]) as run:
            window = self.server.find_window("Vornix")
            self.assertIsNotNone(window, run.errors())
            self.assert_shows_render(window, 300, 200, args, run)
            self.server.resize(window, 520, 390)
            self.assert_shows_render(window, 520, 390, args, run)
            self.assertEqual(run.errors(), "")

if __name__ == "__main__":
    unittest.main()
