"""The built program, driven from outside. Usage: tests/support/sandbox /usr/bin/python3 stories.py PROGRAM [TEST]"""

import asyncio
import contextlib
import errno
import os
import shutil
import socket
import sys
import tempfile
import unittest
from pathlib import Path

import seccomp
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests/support"))
from show import PORT, Show, connect, message, quad, run

BLACK, RED, BLUE = (0, 0, 0), (255, 0, 0), (0, 0, 255)


def http(path):
    """The status, head and body of the answer to a request that is sent exactly as given."""
    with socket.create_connection(("127.0.0.1", PORT), timeout=30) as connection:
        connection.sendall(f"GET {path} HTTP/1.1\r\nHost: show\r\n\r\n".encode())
        answer = b""
        try:
            while chunk := connection.recv(65536):
                answer += chunk
        except ConnectionResetError:
            pass
    head, _, body = answer.partition(b"\r\n\r\n")
    return int(head.split()[1]) if head else None, head.decode().lower(), body


class Stories(unittest.IsolatedAsyncioTestCase):
    def setUp(self):
        self.show = Show(PROGRAM, self.enterContext(tempfile.TemporaryDirectory()))

    def tearDown(self):
        if self.show.process and self.show.process.returncode is None:
            self.assertEqual(self.show.stop(), 0, self.show.log[-8000:])

    async def start_with_red_quad(self):
        Image.new("RGB", (8, 8), RED).save(self.show.path("sources/images/red.png"))
        self.show.write_project(quad(100, 100, 300, 300, "image", "red.png"))
        await self.show.start()

    async def send(self, *messages):
        async with connect() as client:
            for text in messages:
                await client.send(text)

    async def test_first_start_creates_an_empty_project_and_shows_black(self):
        await self.show.start()
        self.assertEqual(self.show.project.read_text(), "<surfaces />\n")
        self.assertEqual(self.show.printed, "numPresets: 1\n")
        self.assertIn("[error] Application::loadXmlSettings(): dizezavur.xml does not exist", self.show.log)
        self.assertIn("1024x768", run("xdotool", "search", "--name", "dizEzavur", "getwindowgeometry"))
        self.assertIsNone(self.show.screenshot().getbbox())

    async def test_a_moved_vertex_is_shown_saved_and_back_after_a_power_cut(self):
        await self.start_with_red_quad()
        await self.show.until_shown((200, 200), RED)
        await self.show.until_shown((350, 350), BLACK)
        async with connect() as client:
            await client.send(message(0, 2, 200, 150.5))
            await self.show.until_shown((350, 350), RED)
            await self.show.until(lambda: self.show.saved_vertices()[2] == (500, 450.5))
            self.assertEqual(self.show.printed, f"numPresets: 1\nonOpen\nonMessage: {message(0, 2, 200, 150.5)}\n")
            self.show.process.kill()
            self.show.exit_status()

        await self.show.start()
        await self.show.until_shown((350, 350), RED)
        await self.send(message(0, 2, -200, -150))
        await self.show.until_shown((350, 350), BLACK)

    async def test_keep_alive_pings_cause_no_stream_of_lines(self):
        await self.show.start()
        async with connect() as client:
            for _ in range(5):
                await (await client.ping())
        await self.show.until(lambda: "onClose" in self.show.printed)
        self.assertLessEqual(self.show.printed.count("onIdle"), 1)

    async def test_a_quiet_client_is_neither_pinged_nor_cut_off(self):
        fast_clock = {"LD_PRELOAD": "/usr/$LIB/faketime/libfaketimeMT.so.1", "FAKETIME": "+0 x60"}
        late_sanitizer = {"ASAN_OPTIONS": os.environ["ASAN_OPTIONS"] + ":verify_asan_link_order=0"}
        await self.show.start(env=os.environ | fast_clock | late_sanitizer)
        async with connect() as client:
            client.transport.pause_reading()  # like a script that only sends
            saves = self.show.log.count("Saving project...")
            await self.show.until(lambda: self.show.log.count("Saving project...") > saves + 80)  # 400 seconds
            await client.send(message())
            await self.show.until(lambda: "onMessage" in self.show.printed or "onClose" in self.show.printed)
            self.assertEqual(self.show.printed, f"numPresets: 1\nonOpen\nonMessage: {message()}\n")
            client.transport.resume_reading()

    async def test_at_the_limit_a_new_client_replaces_the_one_that_was_quiet_longest(self):
        await self.show.start()
        async with contextlib.AsyncExitStack() as stack:
            clients = [await stack.enter_async_context(connect()) for _ in range(255)]
            await clients[0].send(message())
            await self.show.until(lambda: "onMessage" in self.show.printed)
            await (await clients[1].ping())

            for newcomer in await asyncio.gather(*(stack.enter_async_context(connect()) for _ in range(20))):
                await newcomer.send(message())
            await self.show.until(lambda: self.show.printed.count("onMessage") == 21)
            await self.show.until(lambda: sum(client.closed for client in clients) >= 20)
            self.assertEqual([index for index, client in enumerate(clients) if client.closed], list(range(2, 22)))

    async def test_a_kernel_without_ipv6_is_reached_over_ipv4(self):
        kernel = seccomp.SyscallFilter(seccomp.ALLOW)
        kernel.add_rule(seccomp.ERRNO(errno.EAFNOSUPPORT), "socket", seccomp.Arg(0, seccomp.EQ, socket.AF_INET6))
        await self.show.start(preexec_fn=kernel.load)
        await self.send(message())
        await self.show.until(lambda: "onMessage" in self.show.printed)

    async def test_the_cursor_is_hidden_while_presenting_and_shown_while_editing(self):
        await self.show.start()
        self.assertFalse(self.show.shows_cursor())
        await self.send(message())
        await self.show.until(self.show.shows_cursor)
        await self.show.until(lambda: not self.show.shows_cursor())

    async def test_serial_presses_get_through_junk_and_an_unplugged_controller_is_survived(self):
        controller, port = os.openpty()
        Path("/dev/ttyS0").touch()
        os.symlink(os.ttyname(port), "/dev/ttyUSB0")
        await self.start_with_red_quad()
        for byte in [255, 0, 9, 1, 32, 32, 9, 0, 32, 8, 1, 32] + [3, 1, 32] * 40:
            os.write(controller, bytes([byte]))
            await asyncio.sleep(0.003)
        await self.show.until(lambda: self.show.printed.count("DOWN PRESSED\n") == 40)

        os.close(controller)
        await self.show.until(lambda: self.show.saved_vertices()[:2] == [(105, 300), (305, 100)])
        self.assertEqual(self.show.log.count("lost /dev/ttyUSB0"), 1)

    async def test_an_image_from_usb_is_imported_and_shown(self):
        Image.new("RGB", (8, 8), BLUE).save(self.show.path("/media/usb2/new.JPG"))
        self.show.write_project(quad(100, 100, 300, 300, "image", "new.JPG"))
        await self.show.start()
        await self.show.until_shown((200, 200), BLUE)

    async def test_without_controller_and_port_the_show_goes_on(self):
        with socket.create_server(("127.0.0.1", PORT)):
            await self.start_with_red_quad()
            await self.show.until_shown((200, 200), RED)
            await self.show.until(lambda: "Saving project..." in self.show.log)
        self.assertIn("[ofxLibwebsockets] libwebsockets init failed", self.show.log)
        self.assertIn("ofSerial: could not open device 1", self.show.log)

    async def test_a_project_that_cannot_be_used_ends_the_run_and_stays_as_it_is(self):
        for surface, complaint in [
            ("\n\n<surface>", "dizezavur.xml: line 3"),
            (quad(0, 0, 9, 9, "Image", "a.png"), "Invalid source type name: Image"),
            (quad(0, 0, 9, 9, "none", "a.png"), "Unknown source type: 0"),
            (quad(0, 0, 9, 9, "fbo", "waves"), "Attempt to load non existing FBO source: waves"),
        ]:
            self.show.write_project(surface)
            before = self.show.project.read_bytes()
            self.show.launch()
            self.assertEqual(self.show.exit_status(), 1)
            self.assertIn(complaint, self.show.log)
            self.assertNotIn("Sanitizer", self.show.log)
            self.assertEqual(self.show.project.read_bytes(), before)

    async def test_hostile_messages_change_nothing(self):
        await self.start_with_red_quad()
        laughs = "".join(f'<!ENTITY e{i + 1} "{f"&e{i};" * 10}">' for i in range(12))
        secret = self.show.path("secret.txt")
        secret.write_text("77")
        await self.send(
            "",
            "[" * 60000,
            "<a>" * 20000,
            "<a>" * 9000 + "</a>" * 9000,
            f'<!DOCTYPE m [<!ENTITY e0 "1">{laughs}]><m><x>&e12;</x></m>',
            f'<!DOCTYPE m [<!ENTITY e SYSTEM "file://{secret}">]><m><x>&e;</x></m>',
            "<m><x>5\0</x></m>",
            message(x="1e39", y="nan"),
            message(surface=10**30, vertex=-(10**30)),
            message(x=5).encode(),
            [b"<m><x>5", b"</x></m>"],
            message().ljust(64 * 1024),
        )
        await self.show.until(lambda: "onClose" in self.show.printed)
        self.assertEqual(self.show.printed.count("onMessage: "), 10)

        for opcode, payload, code in [(1, message(x=5).ljust(64 * 1024 + 1).encode(), 1009), (1, b"<m>\xff</m>", 1007)]:
            async with connect() as client:
                await client.write_frame(True, opcode, payload)
                await client.wait_closed()
                self.assertIn(client.close_code, (code, 1006))
        async with connect() as client:
            await client.write_frame(False, 1, b"<m/>\xc3")
            await client.write_frame(True, 0, b"")
            await client.wait_closed()
        self.assertIn("[warning] ofxLibwebsockets: a message exceeds", self.show.log)
        self.assertEqual(self.show.printed.count("onMessage: "), 10)

        await self.send(message(0, 3, 1, 1))
        await self.show.until(lambda: self.show.saved_vertices()[3] != (100, 300))
        self.assertEqual(self.show.saved_vertices(), [(100, 100), (300, 100), (300, 300), (101, 301)])

    async def test_http_serves_the_web_folder_and_nothing_else(self):
        large = os.urandom(3_000_000)
        self.show.path("web/index.html").write_text("home")
        self.show.path("web/a b/app.js").write_bytes(large)
        self.show.path("web/empty.css").touch()
        self.show.path("web-private/key").write_text("<surfaces")
        self.show.path("web/link.xml").symlink_to(self.show.project)
        self.show.path("web/up").symlink_to(self.show.data / "web-private")
        os.mkfifo(self.show.path("web/pipe"))
        await self.show.start()

        for path, content_type, content in [
            ("/?a=1", "text/html", b"home"),
            ("/a%20b/app.js", "text/javascript", large),
            ("/empty.css", "text/css", b""),
        ]:
            status, head, body = http(path)
            self.assertEqual((status, body), (200, content))
            self.assertIn(f"content-type: {content_type}", head)
        for path in ["/missing.html", "/pipe", "/a%20b/", "/link.xml", "/up/key"]:
            self.assertEqual(http(path)[0], 404, path)
        for way_up in ["/../", "../", "/%2e%2e/", "/..%2f", "/%252e%252e/", "/..\\", "/%00/../", f"/{self.show.data}/"]:
            status, _, body = http(way_up + "dizezavur.xml")
            self.assertNotEqual(status, 200, way_up)
            self.assertNotIn(b"<surfaces", body)

        with socket.create_connection(("127.0.0.1", PORT)) as impatient:
            impatient.sendall(b"GET /a%20b/app.js HTTP/1.1\r\n\r\n")
        self.assertEqual(http("/")[0], 200)
        self.assertEqual(self.show.printed, "numPresets: 1\n")

    async def test_Threads_hand_over_every_fragmented_message_of_two_clients(self):
        await self.start_with_red_quad()

        async def fragments(text):
            for piece in (text[:20], text[20:]):
                yield piece
                await asyncio.sleep(0)  # lets the other client's fragment in between

        await asyncio.gather(*(self.send(*(fragments(message(0, v, x=0.25)) for _ in range(3000))) for v in (1, 2)))
        await self.show.until(lambda: self.show.saved_vertices()[1:3] == [(1050, 100), (1050, 300)])

    async def test_Threads_end_while_a_client_floods_the_queue(self):
        await self.start_with_red_quad()
        async with connect() as client:
            frame = b"\x81\x84\0\0\0\0<m/>"
            client.transport.write(frame * 500_000)
            await self.show.until(lambda: self.show.printed.count("onMessage") > 5000)
            self.assertEqual(self.show.stop(), 0, self.show.log[-8000:])
            client.transport.abort()

    async def test_escape_and_sigterm_end_the_run_while_a_video_plays_and_a_client_is_connected(self):
        clip = self.show.path("sources/videos/blue.mp4")
        run("ffmpeg", "-f", "lavfi", "-i", "color=blue:d=1", "-f", "lavfi", "-i", "sine=d=1", clip)
        self.show.path("sources/videos/junk.mp4").write_text("junk")
        self.show.write_project(quad(100, 100, 300, 300, "video", "blue.mp4"), quad(0, 0, 400, 400, "video", "junk.mp4"))

        def press_escape():
            run("xdotool", "mousemove", "500", "500", "key", "Escape")

        for end in (press_escape, self.show.stop):
            await self.show.start()
            await self.show.until_shown((200, 200), BLUE)
            async with connect():
                end()
                self.assertEqual(self.show.exit_status(), 0, self.show.log)

    async def test_the_demo_loads_whole_plays_and_is_saved_unchanged(self):
        demo = ROOT / "examples/demo"
        shutil.copytree(demo, self.show.data, copy_function=shutil.copyfile)
        await self.show.start()
        await self.show.until_saved()
        first = self.show.screenshot()
        await self.show.until(lambda: self.show.screenshot() != first)
        self.assertNotRegex(self.show.log, "left out|could not (load|play|save)")
        self.assertEqual(self.show.project.read_bytes(), (demo / "dizezavur.xml").read_bytes())


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
