"""The client's boot against velmora-server, one case per scenario, with the
programs and the sample bundle as scripts/run starts them: a fresh bundle and
user folder each, the client headless until it hands over or quits; and a
server stopped and started again under a client on the main screen."""
import os
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import programs  # noqa: E402
from programs import Lines, Run, Server, read  # noqa: E402

IOS_VARIANT = "OSAssets/IOS/common/Assets/Ui/update/banner.png"
TIPS = "Assets/Config/LoadJIT/yltalk.xml"


class BootScenarios(unittest.TestCase):
    def run_case(self, scenario, answers="", **kwargs):
        run = Run(scenario, answers, **kwargs)
        self.addCleanup(run.close)
        return run

    def web(self, root, path):
        return read(os.path.join(programs.ARGS.data, root, path))

    def test_up_to_date_hands_over_without_downloads(self):
        run = self.run_case("up-to-date")
        self.assertEqual(run.status, 0, run.output)
        self.assertEqual(run.paths, ["/wrp", "/kver", "/wrp", "/res/main_.ver"])
        self.assertEqual(read(run.store + "main_.ver"), self.web("res", "main_.ver"))

    def test_update_fetches_the_changed_table_and_only_this_systems_variant(self):
        run = self.run_case("update")
        self.assertEqual(run.status, 0, run.output)
        self.assertEqual(sorted(p for p in run.paths if p.startswith("/res/") and not p.endswith(".ver")),
                         ["/res/" + TIPS, "/res/" + IOS_VARIANT])
        self.assertEqual(read(run.store + TIPS), self.web("res-update", TIPS))
        self.assertEqual(read(run.store + "Assets/Ui/update/banner.png"), self.web("res-update", IOS_VARIANT))
        self.assertEqual(read(run.store + "main_.ver"), self.web("res-update", "main_.ver"))

    def test_the_game_starts_after_the_update_screen(self):
        run = self.run_case("up-to-date", client_args=("--headless", "--frames", "150", "--screens", "{root}/screens"))
        self.assertEqual(run.status, 0, run.output)
        self.assertEqual(len(run.records), 1, run.records)
        self.assertIn("step=1 role_id=0", run.records[0])
        self.assertEqual(run.output.count("LoginController.go"), 1, run.output)
        self.assertIn("/list/servers/", run.paths)
        self.assertTrue(os.path.isfile(run.tmp.name + "/user/cache/Velmora/server_list.data"), run.output)
        self.assertEqual(run.screens, ["01-update.png", "02-game.png"])
        self.assertIn('screen "game" -> ', run.output)

    def test_a_new_account_plays_the_opening_battles_to_the_main_screen(self):
        # Frames enough for the new role's one hero to fight both opening hand fights turn by turn.
        run = self.run_case("up-to-date", account=("newcomer", "local-token-newcomer"),
                            client_args=("--headless", "--frames", "4000", "--enter-game"))
        tail = run.output[-3000:]
        self.assertEqual(run.status, 0, tail)
        self.assertTrue([line for line in run.game if "role creation for newcomer -> state 0" in line], run.game)
        # The scene's atlas and layout, the opening dungeon's map and its ground are read.
        for loaded in ("Assets/Ui/minorFight/minorFight.png", "Assets/Ui/minorFight/minorFightMain.ui",
                       "map pieces: 1, laid out"):
            self.assertIn(loaded, run.output, tail)
        self.assertNotIn("load error", run.output)
        # Each opening battle's hand turns are chosen (the second battle's automatically) until
        # it is won, then the main screen asks for its data.
        won = [n for n, line in enumerate(run.game) if "hand fight" in line and line.endswith(", won")]
        self.assertEqual(len(won), 2, run.game)
        self.assertTrue([line for line in run.game[won[-1]:] if "request 1200 answered" in line], run.game)

    def test_back_closes_the_top_window_so_the_tour_goes_on(self):
        run = self.run_case("up-to-date", client_args=("--headless", "--visit", "vip,back,equip,back,details,back",
                                                       "--screens", "{root}/screens"))
        self.assertEqual(run.status, 0, run.output[-3000:])
        self.assertEqual(run.screens[4:], ["05-vip.png", "06-back.png", "07-equip.png", "08-back.png", "09-details.png",
                                           "10-back.png"])

    def test_the_visit_taps_to_the_equipment_and_level_up_pages(self):
        # The level-up page is reached through the home page and is still up when the run ends.
        run = self.run_case("up-to-date", client_args=("--headless", "--visit", "equip,compose,levelup",
                                                       "--screens", "{root}/screens"))
        self.assertEqual(run.status, 0, run.output[-3000:])
        self.assertEqual(run.screens, ["01-update.png", "02-game.png", "03-login.png", "04-main.png", "05-equip.png",
                                       "06-compose.png", "07-levelup.png"])
        self.assertTrue([line for line in run.game if "request 1200 answered" in line], run.game)
        self.assertNotIn("load error", run.output)

    def test_refused_version_shows_the_servers_reason_and_quits(self):
        run = self.run_case("refused")
        self.assertEqual(run.status, 1, run.output)
        self.assertIn("请下载新版本", run.output)
        self.assertFalse([p for p in run.paths if p.startswith("/res/")], run.paths)

    def test_pointer_down_retries_once_when_asked_then_quits(self):
        run = self.run_case("pointer-down", answers="0")
        self.assertEqual(run.status, 1, run.output)
        self.assertEqual(run.paths, ["/wrp", "/wrp"])

    def test_failed_download_is_retried_and_the_update_completes(self):
        for answers in ("0", "retry"):
            with self.subTest(answers=answers):
                run = self.run_case("update-fails-once", answers=answers)
                self.assertEqual(run.status, 0, run.output)
                self.assertEqual(run.paths.count("/res/" + TIPS), 2)
                self.assertEqual(read(run.store + TIPS), self.web("res-update", TIPS))
                self.assertEqual(read(run.store + "main_.ver"), self.web("res-update", "main_.ver"))

    def test_a_failed_download_without_an_answer_leaves(self):
        run = self.run_case("update-fails-once")
        self.assertEqual(run.status, 1, run.output)
        self.assertEqual(run.paths.count("/res/" + TIPS), 1)


class LostConnection(unittest.TestCase):
    """A client on the main screen loses its server, which is then started again on the same ports."""

    ALERT = 'alert "与服务器的连接已断开。"'

    def start(self, answers):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.root = tmp.name
        server = Server()
        self.addCleanup(server.stop)
        programs.write_bundle(self.root + "/app", server.web_port)
        env = programs.client_env(self.root, answers)
        # No frame count: the run goes on, on the wall clock, until it is stopped.
        client = subprocess.Popen([programs.ARGS.client, "--headless", "--enter-game", "--screens",
                                   self.root + "/screens"], env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True, errors="replace")
        output = Lines(client.stdout)
        self.addCleanup(self.end, client, output)
        # The main screen asks for its data once it is up.
        self.assertIsNotNone(server.log.wait_for("request 1200 answered"), output.tail())
        return server, client, output

    @staticmethod
    def end(client, output):
        if client.poll() is None:
            client.kill()
            client.wait()
        output.wait_end(30)
        client.stdout.close()

    def screens(self):
        return sorted(os.listdir(self.root + "/screens"))

    def test_retry_reconnects_once_the_server_is_back_and_the_main_screen_returns(self):
        first, client, output = self.start("retry")
        first.stop()
        alert = output.wait_for(self.ALERT)
        self.assertIsNotNone(alert, output.tail())
        self.assertIn("tapping [重试]", alert)
        self.assertIsNotNone(output.wait_for('screen "connection-lost"'), output.tail())

        second = Server(first.web_port, first.game_port)
        self.addCleanup(second.stop)
        self.assertIsNotNone(output.wait_for("velmora: logged in again after the lost connection"), output.tail())
        self.assertIsNotNone(second.log.wait_for("login of player100001 -> state 0"), second.log.tail())
        # The main screen asks for its data again, and its picture is written.
        self.assertIsNotNone(second.log.wait_for("request 2500"), second.log.tail())
        self.assertIsNotNone(output.wait_for('screen "reconnected"'), output.tail())
        self.assertIsNone(client.poll(), output.tail())

        client.send_signal(signal.SIGTERM)
        self.assertEqual(client.wait(timeout=60), 0, output.tail())
        names = [name.split("-", 1)[1] for name in self.screens()]
        # The main screen's own picture may come between, when the server went before it stood.
        self.assertEqual(names[-1], "reconnected.png", self.screens())
        self.assertIn("connection-lost.png", names, self.screens())
        self.assertLess(names.index("connection-lost.png"), names.index("reconnected.png"), self.screens())

    def test_without_an_answer_the_run_ends_and_says_how_to_reconnect(self):
        server, client, output = self.start("")
        server.stop()
        self.assertEqual(client.wait(timeout=90), 1, output.tail())
        output.wait_end()
        line = output.wait_for(self.ALERT)
        self.assertIsNotNone(line, output.tail())
        self.assertIn("[重试] has no answer in $VELMORA_ALERT_ANSWERS", line)
        self.assertIn("VELMORA_ALERT_ANSWERS=retry reconnects", line)


if __name__ == "__main__":
    unittest.main(argv=programs.parse_arguments())
