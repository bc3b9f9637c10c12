"""vornix's start picture: the same pixels as vornix-render at the same size and settings, in its own
window, in a window the test made (named by -window-id or XSCREENSAVER_WINDOW) and on the
(virtual) root, with MIT-SHM, without it, and where attaching its segment fails."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402

# The still start position of the Hypercube: black and the three lit faces' greys.
OPAQUE_COLOURS = {0x000000, 0x9F9F9F, 0xE0E0E0, 0x7A7A7A}
# The wireframe over black: at the start position every edge is drawn with the visible (white),
# back (red) or hidden (dark blue) pen.
WIREFRAME_COLOURS = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000B4}
STYLES = [("opaque", ["--opaque"], OPAQUE_COLOURS), ("wireframe", ["--wireframe"], WIREFRAME_COLOURS)]


class StartPictureTest(xs.ServerTest):
    shared_memory = True

    def assert_memory_path(self, run):
        self.assertEqual(run.shared_segments(), 1 if self.shared_memory else 0)

    def test_own_window_shows_the_renderers_start_picture(self):
        width, height = 640, 400
        for name, style, expected in STYLES:
            with self.subTest(name):
                reference = xs.render_reference(width, height, xs.STILL + style)
                self.assertEqual(xs.colours(reference), expected)
                with xs.Vornix(self.server, xs.STILL + style + ["--geometry", f"{width}x{height}"]) as run:
                    window = self.server.find_window("Vornix")
                    self.assertIsNotNone(window, run.errors())
                    geometry = window.get_geometry()
                    self.assertEqual((geometry.width, geometry.height), (width, height))
                    self.assert_shows(window, width, height, reference, run)
                    self.assert_memory_path(run)
                    run.signal(xs.signal.SIGTERM)
                    self.assertEqual(run.wait_exit(), 0)
                    self.assertEqual(run.errors(), "")

    def test_the_other_looks_show_the_renderers_picture_too(self):
        width, height = 480, 360
        for looks in (["--section", "--section-frame", "--smooth"],
                      ["--wireframe", "--stereographic", "--stereo", "red-cyan", "--colours", "depth"],
                      ["--shape", "24-cell", "--stereo", "side-by-side", "--motion", "tumble", "--transparent"]):
            with self.subTest(looks=looks):
                args = xs.STILL + looks
                reference = xs.render_reference(width, height, args)
                self.assertGreater(len(xs.colours(reference)), 4)
                with xs.Vornix(self.server, args + ["--geometry", f"{width}x{height}"]) as run:
                    window = self.server.find_window("Vornix")
                    self.assertIsNotNone(window, run.errors())
                    self.assert_shows(window, width, height, reference, run)

    def test_a_given_window_shows_it_and_only_structure_exposure_and_visibility_are_selected(self):
        width, height = 500, 375
        for name, style, _ in STYLES:
            reference = xs.render_reference(width, height, xs.STILL + style)
            # The daemon's way is -root with the variable naming its window.
            for how in ("-window-id", "XSCREENSAVER_WINDOW", "-root and XSCREENSAVER_WINDOW"):
                with self.subTest(f"{name} by {how}"):
                    host = self.server.host_window(width, height)
                    if how == "-window-id":
                        args, env = xs.STILL + style + ["-window-id", str(host.id)], None
                    else:
                        args = xs.STILL + style + (["-root"] if how.startswith("-root") else [])
                        env = self.server.env(XSCREENSAVER_WINDOW=hex(host.id))
                    with xs.Vornix(self.server, args, env) as run:
                        self.assert_shows(host, width, height, reference, run)
                        self.assert_memory_path(run)
                        # Never the host's keys or buttons, never a grab.
                        self.assertEqual(self.server.event_masks(host),
                                         xs.X.StructureNotifyMask | xs.X.ExposureMask | xs.X.VisibilityChangeMask)
                        run.signal(xs.signal.SIGTERM)
                        self.assertEqual(run.wait_exit(), 0)
                        self.assertEqual(run.errors(), "")
                    self.server.destroy(host)

    def test_an_uncovered_part_of_a_still_picture_is_painted_again(self):
        width, height = 320, 240
        reference = xs.render_reference(width, height, xs.STILL)
        host = self.server.host_window(width, height)
        with xs.Vornix(self.server, xs.STILL + ["-window-id", hex(host.id)]) as run:
            self.assert_shows(host, width, height, reference, run)
            # A still picture draws no new frames: only the repaint of the exposed area brings it back.
            cover = self.server.host_window(200, 150, x=60, y=40)
            self.server.destroy(cover)
            self.assert_shows(host, width, height, reference, run)
        self.server.destroy(host)

    def test_root_draws_on_the_virtual_root_when_a_child_of_the_root_names_one(self):
        width, height = 400, 300
        reference = xs.render_reference(width, height, xs.STILL)
        vroot = self.server.host_window(width, height, x=100, y=50)
        atom = self.server.x.intern_atom("__SWM_VROOT")
        vroot.change_property(atom, xs.Xatom.WINDOW, 32, [vroot.id])
        self.server.x.sync()
        with xs.Vornix(self.server, xs.STILL + ["-root"]) as run:
            self.assert_shows(vroot, width, height, reference, run)
        self.server.destroy(vroot)

    def test_root_without_a_virtual_root_draws_on_the_root(self):
        geometry = self.server.root.get_geometry()
        width, height = geometry.width, geometry.height
        reference = xs.render_reference(width, height, xs.STILL + ["--wireframe"])
        with xs.Vornix(self.server, xs.STILL + ["--wireframe", "-root"]) as run:
            self.assert_shows(self.server.root, width, height, reference, run)
            run.signal(xs.signal.SIGINT)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.errors(), "")


class StartPictureWithoutSharedMemoryTest(StartPictureTest):
    server_args = ("-extension", "MIT-SHM")
    shared_memory = False


# A server of another user offers MIT-SHM but may not attach this process's private segments: the
# attach fails, and the images go through the connection instead.
@unittest.skipUnless(os.geteuid() == 0, "needs root to run the server as another user")
class StartPictureWhereAttachingFailsTest(StartPictureTest):
    server_user = "nobody"
    shared_memory = False


if __name__ == "__main__":
    unittest.main()
