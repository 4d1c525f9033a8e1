"""velmora-server, the sample bundle generator and the client, started as
scripts/run starts them, for the tests that run the programs end to end. The
programs come from the command line (parse_arguments)."""
import argparse
import os
import subprocess
import sys
import tempfile
import time
import threading

ARGS = None
# The source tree, whose string literals the sample font draws too.
ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def parse_arguments(*extra):
    """Takes the programs' options, and the test's own named in extra, from the command
    line; returns the rest (unittest's)."""
    global ARGS
    parser = argparse.ArgumentParser()
    for name in ("server", "client", "generator", "source", "features", "data") + extra:
        parser.add_argument("--" + name, required=True)
    ARGS, rest = parser.parse_known_args()
    return [sys.argv[0]] + rest


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write_bundle(folder, web_port):
    """The sample bundle in folder, naming the server's web port. The files are drawn once
    and kept beside the generator while its inputs stay the same: drawing them took about
    a third of a short tour."""
    cache = os.path.join(os.path.dirname(os.path.abspath(ARGS.generator)), "tests-bundle-cache")
    subprocess.run([ARGS.generator, "--source", ARGS.source, "--features", ARGS.features, "--client", ROOT,
                    "--bundle", folder, "--port", str(web_port), "--cache", cache], check=True,
                   stdout=subprocess.DEVNULL)


def midday_zone():
    """A time zone in which it is now past noon and before one o'clock: the local server's
    answers place the day's activities hours around its clock, and the client cuts them at
    its calendar day's ends, so pictures would change in the last and first hours of a day."""
    now = time.gmtime()
    ahead = 12 - now.tm_hour  # hours east of UTC
    return "VELMORA%d" % -ahead  # POSIX offsets count west


def client_env(root, answers, zone=None):
    """The client's environment for a run whose bundle and user folder are below root."""
    return dict(os.environ, VELMORA_APP_DIR=root + "/app", VELMORA_USER_DIR=root + "/user", VELMORA_NO_BROWSER="1",
                VELMORA_ALERT_ANSWERS=answers, TZ=zone or midday_zone())


class Run:
    """One server, one bundle naming its port, one client run."""

    def __init__(self, scenario, answers="", client_args=("--headless", "--until-handover"), account=None,
                 timeout=120, verbose=True):
        self.tmp = tempfile.TemporaryDirectory()
        root = self.tmp.name
        # One zone for both: the server sets times of day (the arena's payout) on the clock the client reads.
        zone = midday_zone()
        server = Server(scenario=scenario, zone=zone)
        try:
            write_bundle(root + "/app", server.web_port)
            env = client_env(root, answers, zone)
            if account:
                # The local SDK stand-in answers with the account the settings name.
                settings = read(os.path.join(os.path.dirname(ARGS.client), "velmora.ini")).decode()
                lines = [line for line in settings.splitlines() if not line.startswith(("sdk.userName", "sdk.token"))]
                lines += ["sdk.userName = " + account[0], "sdk.token = " + account[1]]
                with open(root + "/account.ini", "w") as f:
                    f.write("\n".join(lines) + "\n")
                env["VELMORA_SETTINGS"] = root + "/account.ini"
            # The cases read what the client traces, which only --verbose prints; without it
            # the game log shows only its warnings and errors, and a --log file takes every line.
            args = [a.replace("{root}", root) for a in client_args] + (["--verbose"] if verbose else [])
            client = subprocess.run([ARGS.client] + args, env=env,
                                    capture_output=True, text=True, errors="replace", timeout=timeout)
        finally:
            server.stop()
        rest = server.log.lines
        self.status = client.returncode
        self.output = client.stdout + client.stderr
        self.paths = [line.split()[2].split("?")[0] for line in rest if line.startswith("web: GET ")]
        self.records = [line for line in rest if line.startswith("web: login-step record: ")]
        self.game = [line for line in rest if line.startswith("game: ")]
        self.screens_folder = root + "/screens"
        self.screens = sorted(os.listdir(self.screens_folder)) if os.path.isdir(self.screens_folder) else []
        self.store = root + "/user/cache/qtrvlocalstore/"

    def close(self):
        self.tmp.cleanup()


class Lines:
    """The lines of a program's output as they come, read on a thread of their own."""

    def __init__(self, stream):
        self.lines = []
        self.ended = False
        self.cond = threading.Condition()
        self.thread = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self.thread.start()

    def _read(self, stream):
        for line in stream:
            with self.cond:
                self.lines.append(line.rstrip("\n"))
                self.cond.notify_all()
        with self.cond:
            self.ended = True
            self.cond.notify_all()

    def wait_for(self, text, timeout=90):
        """The first line holding text, once it has come; None when the output ended or the time ran out."""
        def found():
            return next((line for line in self.lines if text in line), None)
        with self.cond:
            self.cond.wait_for(lambda: found() is not None or self.ended, timeout)
            return found()

    def wait_end(self, timeout=90):
        self.thread.join(timeout)
        return self.ended

    def tail(self):
        with self.cond:
            return "\n".join(self.lines[-60:])


class Server:
    """velmora-server on the given ports (0: free ones) with a scenario, its log read as it comes."""

    def __init__(self, web_port=0, game_port=0, scenario="up-to-date", zone=None):
        # The server's local hours (the meals, the arena's payout) are the client's.
        self.process = subprocess.Popen([ARGS.server, "--data", ARGS.data, "--web-port", str(web_port),
                                         "--game-port", str(game_port), "--scenario", scenario],
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                        env=dict(os.environ, TZ=zone or midday_zone()))
        first = self.process.stdout.readline()
        if "web services on http://127.0.0.1:" not in first:
            self.process.kill()
            raise AssertionError("the server did not start: " + first + self.process.stdout.read())
        self.web_port = int(first.split("127.0.0.1:")[1].split("/")[0])
        self.game_port = int(first.rsplit("127.0.0.1:", 1)[1].split()[0])
        self.log = Lines(self.process.stdout)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)
        self.log.wait_end(30)
        self.process.stdout.close()
