"""Starts the built program and drives it from outside, as a user's equipment would. Only for use in the sandbox."""

import asyncio
import os
import shutil
import signal
import subprocess
import time
from pathlib import Path
from xml.etree import ElementTree

import websockets
from PIL import ImageGrab

assert os.environ.get("DIZEZAVUR_SANDBOX"), "run this through tests/support/sandbox"

PORT = 9092
PATIENCE_SECONDS = 60


def message(surface=0, vertex=0, x=0, y=0):
    return f"<move><surface>{surface}</surface><vertex>{vertex}</vertex><x>{x}</x><y>{y}</y></move>"


def quad(left, top, right, bottom, source_type="none", source_name="none"):
    def points(tag, pairs):
        return "".join(f"<{tag}><x>{x}</x><y>{y}</y></{tag}>" for x, y in pairs)

    return f"""<surface type="1">
        <vertices>{points("vertex", [(left, top), (right, top), (right, bottom), (left, bottom)])}</vertices>
        <texCoords>{points("texCoord", [(0, 0), (1, 0), (1, 1), (0, 1)])}</texCoords>
        <source><source-type>{source_type}</source-type><source-name>{source_name}</source-name></source>
        <properties><perspectiveWarping>1</perspectiveWarping></properties>
    </surface>"""


def connect():
    return websockets.connect(f"ws://127.0.0.1:{PORT}", ping_interval=None, open_timeout=PATIENCE_SECONDS)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


class Show:
    """A copy of the executable in a folder of its own, with its data folder."""

    def __init__(self, program, folder):
        self.folder = Path(folder)
        self.program = shutil.copy(program, self.folder)
        self.data = self.folder / "data"
        self.project = self.data / "dizezavur.xml"
        self.process = None

    def path(self, name):
        """A file in the data folder, or at an absolute path; its folder is created."""
        path = self.data / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def write_project(self, *surfaces):
        self.path(self.project).write_text("<surfaces>" + "".join(surfaces) + "</surfaces>")

    def saved_vertices(self, surface=0):
        vertices = ElementTree.parse(self.project).findall("surface")[surface].iter("vertex")
        return [(float(vertex.findtext("x")), float(vertex.findtext("y"))) for vertex in vertices]

    def launch(self, **options):
        with open(self.folder / "stdout", "wb") as stdout, open(self.folder / "stderr", "wb") as stderr:
            self.process = subprocess.Popen([self.program], stdout=stdout, stderr=stderr, cwd="/", **options)

    async def start(self, **options):
        """The options are those of subprocess.Popen."""
        self.launch(**options)
        await self.until(lambda: "numPresets: " in self.printed)

    def exit_status(self):
        return self.process.wait(PATIENCE_SECONDS)

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        return self.exit_status()

    @property
    def printed(self):
        return (self.folder / "stdout").read_text(errors="replace")

    @property
    def log(self):
        return (self.folder / "stderr").read_text(errors="replace")

    async def until(self, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise AssertionError(f"gave up waiting; status {self.process.returncode}, log:\n{self.log[-8000:]}")
            await asyncio.sleep(0.05)

    async def until_saved(self):
        """Waits for two idle saves to begin, since only then is the first surely over."""
        saves = self.log.count("Saving project...")
        await self.until(lambda: self.log.count("Saving project...") >= saves + 2)

    def screenshot(self):
        run("xdotool", "search", "--name", "dizEzavur", "windowmove", "0", "0")
        return ImageGrab.grab((0, 0, 1024, 768), xdisplay=os.environ["DISPLAY"])

    def shows_cursor(self):
        """On an otherwise black window."""
        run("xdotool", "search", "--name", "dizEzavur", "windowmove", "0", "0", "mousemove", "50", "50")
        grab = "ffmpeg -f x11grab -draw_mouse 1 -video_size 100x100 -i $DISPLAY -frames:v 1 -f rawvideo -pix_fmt rgb24 -"
        return any(subprocess.run(grab, shell=True, check=True, capture_output=True).stdout)

    async def until_shown(self, point, color):
        await self.until(lambda: max(abs(a - b) for a, b in zip(self.screenshot().getpixel(point), color)) < 30)
