"""scripts/new-feature: a generated skeleton follows the layers, its messages carry their
command ids and every source it writes compiles against the project's headers; a
handler registered for a message class under another id does not compile."""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPTS = os.path.join(ROOT, "scripts")
# The files the generator edits; the rest of the project is read from ROOT.
EDITED = ["scripts/layers.txt", "net/Socket/sysCmd/Commands.cpp", "net/Socket/sysCmd/Messages.cpp"]


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


class NewFeature(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        for rel in EDITED:
            os.makedirs(os.path.dirname(os.path.join(self.root, rel)), exist_ok=True)
            shutil.copy(os.path.join(ROOT, rel), os.path.join(self.root, rel))

    def tearDown(self):
        self.tmp.cleanup()

    def generate(self, *args):
        return subprocess.run([sys.executable, os.path.join(SCRIPTS, "new-feature"), "--root", self.root, *args],
                              capture_output=True, text=True)

    def written(self):
        for dirpath, _, filenames in os.walk(self.root):
            for name in filenames:
                yield os.path.relpath(os.path.join(dirpath, name), self.root).replace(os.sep, "/")

    def test_skeletons_in_a_new_and_an_existing_package_follow_the_layers_and_compile(self):
        for args in (["arena", "arenaCmd", "2301", "2302"],
                     ["guild_boss", "sysCmd", "9001", "9007", "--namespace", "Module::guildBoss"]):
            result = self.generate(*args)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

        # The ids live in the classes: no command-map row is written.
        self.assertFalse(os.path.exists(os.path.join(self.root, "net/Socket/arenaCmd/Commands.cpp")))
        self.assertEqual(read(os.path.join(self.root, "net/Socket/sysCmd/Commands.cpp")),
                         read(os.path.join(ROOT, "net/Socket/sysCmd/Commands.cpp")))
        for path, line in (("net/Socket/sysCmd/SCMD9007.h", "VELMORA_COMMAND(9007)"),
                           ("net/Socket/sysCmd/CCMD9001.h", "VELMORA_REQUEST(9001)"),
                           ("net/Socket/arenaCmd/SCMD2302.h", "VELMORA_COMMAND(2302)"),
                           ("net/Socket/arenaCmd/CCMD2301.h", "VELMORA_REQUEST(2301)")):
            self.assertIn(line, read(os.path.join(self.root, path)), path)
        anchors = read(os.path.join(self.root, "net/Socket/sysCmd/Messages.cpp"))
        self.assertEqual(anchors.count("VELMORA_DEFINE_MESSAGES("), 1)
        self.assertIn(", SCMD9011, CCMD9001, SCMD9007)\n", anchors)
        self.assertIn("VELMORA_DEFINE_MESSAGES(CCMD2301, SCMD2302)\n",
                      read(os.path.join(self.root, "net/Socket/arenaCmd/Messages.cpp")))
        self.assertTrue(os.path.exists(os.path.join(self.root, "features/guild_boss/Module/guildBoss/controller/"
                                                                "GuildBossController.h")))
        for name in ("arena", "guild_boss"):
            self.assertIn("velmora_feature(%s DEPS velmora_net)\n" % name,
                          read(os.path.join(self.root, "features/%s/feature.cmake" % name)))

        layers = subprocess.run([sys.executable, os.path.join(SCRIPTS, "check-layers"), "--root", self.root],
                                capture_output=True, text=True)
        self.assertEqual(layers.returncode, 0, layers.stdout + layers.stderr)

        # The second skeleton differs from the first only in its names: its controller stands for it.
        sources = sorted(p for p in self.written() if p.endswith(".cpp") and
                         ("guild_boss" not in p or p.endswith("/GuildBossController.cpp")))
        self.assertEqual(len(sources), 11, sources)

        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            for path, result in pool.map(lambda p: (p, self.compile(os.path.join(self.root, p))), sources):
                self.assertEqual(result.returncode, 0, path + "\n" + result.stderr)

    def compile(self, path):
        compiler = os.environ.get("VELMORA_CXX", "c++")
        return subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-Wall", "-Wextra", "-Wno-unused-parameter",
                               "-Werror", "-I", self.root, "-I", ROOT, path], capture_output=True, text=True)

    def test_a_message_under_another_id_does_not_compile(self):
        # Each case compiles in its right form and fails in its wrong one with the
        # check's own message, so neither half can pass by accident.
        handler = """
#include "net/Socket/sysCmd/CCMD9005.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/sysCmd/SCMD9004.h"
#include "services/MVCBase/ISocket.h"
struct Owner {
    void onError(const std::shared_ptr<Socket::sysCmd::SCMD9002>&) {}
};
runtime::Subscription wire(MVCBase::ISocket& socket, Owner& owner) { %s }
"""
        declaration = """
#include "net/Socket/MessageDefine.h"
namespace Socket::probe {
class SCMD9100 : public Message {
public:
    VELMORA_COMMAND(%s)
    VELMORA_MESSAGE(SCMD9100, (int, a_value))
};
VELMORA_DEFINE_MESSAGES(SCMD9100)
}  // namespace Socket::probe
"""
        cases = [
            ("handler for its own class", handler,
             "return socket.on<Socket::sysCmd::SCMD9002>(&owner, &Owner::onError);",
             "return socket.on<Socket::sysCmd::SCMD9004>(&owner, &Owner::onError);",
             "the handler's parameter is not the message class of the id"),
            ("handler of a server message", handler,
             "return socket.on(&owner, &Owner::onError);",
             "return socket.on<Socket::sysCmd::CCMD9005>([] {});",
             "handlers take messages the server sends"),
            ("send of a request", handler,
             "socket.send(Socket::sysCmd::CCMD9005()); return {};",
             "socket.send(Socket::sysCmd::SCMD9002()); return {};",
             "the client sends requests"),
            ("class named after its id", declaration, "9100", "9101",
             "SCMD9100 carries another command id than its name"),
        ]
        for name, source, right, wrong, message in cases:
            with self.subTest(name):
                for form, expect_ok in ((right, True), (wrong, False)):
                    path = os.path.join(self.root, "probe.cpp")
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(source % form)
                    result = self.compile(path)
                    if expect_ok:
                        self.assertEqual(result.returncode, 0, result.stderr)
                    else:
                        self.assertNotEqual(result.returncode, 0, form)
                        self.assertIn(message, result.stderr)

    def test_refuses_what_it_cannot_make(self):
        self.assertEqual(self.generate("arena", "arenaCmd", "2301", "2302").returncode, 0)
        for args, reason in ((["arena", "arenaCmd", "2303", "2304"], "exists already"),
                             (["Arena", "arenaCmd", "2301", "2302"], "name"),
                             (["duel", "duel-cmd", "2301", "2302"], "package"),
                             (["duel", "duelCmd", "0", "70000"], "command id")):
            with self.subTest(args=args):
                result = self.generate(*args)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(reason, result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.root, "features/duel")))


if __name__ == "__main__":
    unittest.main()
