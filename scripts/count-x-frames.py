#!/usr/bin/python3
"""Counts the frames that X clients copy to the server, by watching the image requests with the
RECORD extension: every core PutImage and MIT-SHM ShmPutImage of every client that connects after
it starts or is connected already. The requests of one frame come in one burst; a gap of more than
GAP_SECONDS starts the next frame (the programs measured here draw every 20 ms).

Prints one line: frames per second, and the mean share of a WIDTHxHEIGHT screen that one frame
copied (the sum of its requests' rectangles, so overlapping copies count twice).

Usage: count-x-frames.py DISPLAY SECONDS WIDTHxHEIGHT
Runs for SECONDS and writes nothing but its line.

Run it with Debian's python3 (python3-xlib). Recording costs the X server time of its own, so
measure processor time in a window of its own, not while this runs.
"""
import struct
import sys
import threading
import time

from Xlib import display as xdisplay
from Xlib.ext import record

GAP_SECONDS = 0.008
PUT_IMAGE = 72
SHM_PUT_IMAGE = 3


def request_rectangles(data, shm_major):
    """The (width, height) of each image request in a block of recorded requests."""
    offset = 0
    while offset + 4 <= len(data):
        opcode = data[offset]
        length = struct.unpack_from("<H", data, offset + 2)[0]
        fields = offset + 4
        if length == 0:  # a big request: the length follows as 32 bits
            length = struct.unpack_from("<I", data, offset + 4)[0]
            fields += 4
        if length == 0:
            return
        if opcode == PUT_IMAGE and fields + 12 <= len(data):
            yield struct.unpack_from("<HH", data, fields + 8)
        elif opcode == shm_major and data[offset + 1] == SHM_PUT_IMAGE and fields + 20 <= len(data):
            yield struct.unpack_from("<HH", data, fields + 16)
        offset += 4 * length


class ImageRequestRecorder:
    """Records the image requests of every client of the display name from its start to stop():
    on_rectangles(time, [(width, height), ...]) is called for each block of them, on a thread of
    its own. The recording runs once the constructor returns."""

    def __init__(self, name, on_rectangles):
        self.on_rectangles = on_rectangles
        self.control = xdisplay.Display(name)
        shm = self.control.query_extension("MIT-SHM")
        self.shm_major = shm.major_opcode if shm is not None and shm.present else -1
        ranges = [{
            "core_requests": (PUT_IMAGE, PUT_IMAGE),
            "core_replies": (0, 0),
            "ext_requests": (max(self.shm_major, 0), max(self.shm_major, 0), SHM_PUT_IMAGE, SHM_PUT_IMAGE),
            "ext_replies": (0, 0, 0, 0),
            "delivered_events": (0, 0),
            "device_events": (0, 0),
            "errors": (0, 0),
            "client_started": False,
            "client_died": False,
        }]
        self.context = self.control.record_create_context(0, [record.AllClients], ranges)
        self.control.sync()
        self.started = threading.Event()
        self.recording = xdisplay.Display(name)
        self.thread = threading.Thread(target=self.recording.record_enable_context,
                                       args=(self.context, self._on_block))
        self.thread.start()
        self.started.wait(10)

    def _on_block(self, reply):
        if reply.category == record.StartOfData:
            self.started.set()
        elif reply.category == record.FromClient:
            rectangles = list(request_rectangles(reply.data, self.shm_major))
            if rectangles:
                self.on_rectangles(time.monotonic(), rectangles)

    def stop(self):
        self.control.record_disable_context(self.context)
        self.control.flush()
        self.thread.join()
        self.control.record_free_context(self.context)
        self.control.close()
        self.recording.close()


def main():
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    name, seconds = sys.argv[1], float(sys.argv[2])
    width, height = (int(v) for v in sys.argv[3].split("x"))
    frames = []  # [time of the last request, area copied]

    def on_rectangles(now, rectangles):
        area = sum(w * h for w, h in rectangles)
        if area == 0:
            return
        if frames and now - frames[-1][0] <= GAP_SECONDS:
            frames[-1] = [now, frames[-1][1] + area]
        else:
            frames.append([now, area])

    recorder = ImageRequestRecorder(name, on_rectangles)
    time.sleep(seconds)
    recorder.stop()

    if not frames:
        print(f"{0:6.1f} {'-':>7}")
        return
    share = sum(area for _, area in frames) / len(frames) / (width * height)
    print(f"{len(frames) / seconds:6.1f} {100 * share:6.1f}%")


if __name__ == "__main__":
    sys.exit(main())
