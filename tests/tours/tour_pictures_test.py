"""Headless tours of the client against velmora-server over the sample bundle,
one run per group of stops; every screen a run writes is compared with its
kept reference in tests/fixtures/tours/<group>/. Random walks over the stops
(--visit walk:SEED:N) compare no pictures. A tour or walk fails on any fault it
logs (FAULT_LINES: a warning or error of the game log, a question nothing
answers, a character missing from a font, a text missing from the text table,
a file that could not be read, an exit question no stop asked for), except the
few lines logged on purpose (ON_PURPOSE) and the known faults still open
(OPEN_FAULTS), each of which is a fault to mend.
VELMORA_UPDATE_GOLDEN=1 writes the references anew (look at each before
committing)."""
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import programs  # noqa: E402

# The groups together reach every stop; each composes with `back` where a stop
# leaves a window or page that the next one cannot be tapped past.
GROUPS = {
    # The VIP window, a pack's confirmation refused by back and asked again, and the contact form.
    "vip": ["vip", "vipbuy", "back", "vipbuy", "vipmember"],
    "dungeons": ["copy", "copyflags", "copyinfo", "copyrun", "keymaze"],
    "heroes": ["picker", "pick", "back", "bonds", "details", "back", "equip", "compose", "back", "home", "levelup",
               "levelpicker", "levelhero"],
    "summon": ["summon", "summonfree", "summonpay", "summonresult"],
    # The summon event's entry on the summon page, its event page and first ranking.
    "callevent": ["summon", "callevent", "callrank"],
    "growth": ["breakthrough", "jobchange", "advance", "exchange"],
    "growthpages": ["levelup", "herocompose", "composed", "transfer", "transferred"],
    "settings": ["settings", "head", "rename", "settingother", "bugreport"],
    # The settings button's first tab, the first main help page, and the second one.
    "help": ["help", "help2"],
    # A help topic's lines from the first main page, then the equipment help page.
    "helpinfo": ["help", "helpinfo", "helpequip"],
    "bag": ["herobag", "bagdecompose", "bagother"],
    # The hero bag's codex button: the chapters with the first hero shown, the
    # first chapter's heroes, then the shown hero's skills.
    "codex": ["herobag", "codex", "codexhero", "codexskill"],
    # From the codex window to the bond codex page and the older album.
    "codexpages": ["herobag", "codex", "bondcodex", "oldcodex"],
    # A summon's draw, then the share card of its first hero.
    "sharecard": ["summon", "summonpay", "summonresult", "sharecard"],
    # The back key on the home page, a window and a modal alert: each time the
    # exit question, answered "stay", and what was on top stays.
    "backkey": ["backkey", "vip", "backkey", "vipbuy", "backkey", "vipmember"],
    # A role made in the run: its opening battles, a dungeon to its result, one
    # left mid-way, and one started after it.
    "newrole": ["copy", "copyinfo", "copyrun", "copyinfo", "copyleave", "copyrun"],
    # The home page's village button: the first opening's requests fill the village
    # and the main window shows its grid; an empty position's building choice,
    # closed; the combo, expedition and tool pages; then a building, the crew choice
    # of the largest crew, and the award window of two mines' ends.
    "village": ["village", "villageselect", "back", "villagecombo", "villageexp", "villagetool", "villagebuild",
                "villagedun", "villageaward"],
    # The skills button's pages: both skill offers, the talent tree and its preview, the vocation
    # awakening tab and a skill's level preview.
    "skills": ["skills", "skilllead", "talent", "talentpreview", "awaken", "awakenpreview"],
    # The welfare hall's notice tabs and the top bar's recharge button.
    "welfare": ["welfare", "welfarefl", "welfarehd", "recharge"],
    # The pages the notice rows open: the lucky draw (activity notices) and the code
    # exchange page (welfare notices); then the home page's box button.
    "welfarepages": ["welfarehd", "luckydraw", "welfarefl", "codes", "welfarebox"],
    # The stamina page a welfare notice opens.
    "stamina": ["welfarefl", "stamina"],
    # The sign-in page from its welfare notice: the day reached claimed and paid,
    # then claimed again, which the grey button refuses; after leaving it the
    # goal rewards open from their notice, and the first goal to take is taken
    # (the sample role's first; a new role has none to take, and the tap changes nothing),
    # and the page's fixed award taken, then tapped again as taken.
    # Then the top bar's stamina button: the sample role's diamonds buy it, a new
    # role's are short and the purchase is refused.
    # The gift code exchanged, then refused as used; the lucky draw's free run,
    # then a run paid (the sample role with diamonds, a new role with a lucky ticket);
    # a new role's third run, on its last ticket, wins lucky tickets back, its
    # fourth an item whose description takes two lines of the award list;
    # an invited friend's reward taken (the sample role's).
    "actions_welfare": ["welfarefl", "signin", "signinclaim", "signinclaim", "back", "goals", "goalclaim",
                        "goalclaim", "goalaward", "goalaward", "staminabuy", "staminabuyok", "codes", "coderedeem", "coderedeem",
                        "welfarehd", "luckydraw", "luckyrun", "luckyrun", "invite", "invitereward", "inviteclaim"],
    "actions_welfare_newrole": ["welfarefl", "signin", "signinclaim", "signinclaim", "back", "goals",
                                "goalclaim", "goalaward", "staminabuy", "back", "codes", "coderedeem", "coderedeem", "welfarehd",
                                "luckydraw", "luckyrun", "luckyrun", "back", "luckydraw", "luckyrun",
                                "back", "luckydraw", "luckyrun"],
    # A role without a guild: the social button's apply page, founding a guild,
    # then its main page, donation and shop tabs.
    "guild": ["guild", "guildfound", "guildmain", "guilddonate", "guildshop"],
    # The home page's rankings on the fight-point list, the hero tab, a ranked
    # player's heroes, and the race's first tab with its rows in each state.
    "rank": ["rank", "rankhero", "rankother", "back", "rankrace"],
    "arena": ["arena", "arenarank", "arenaserver"],
    "arenacheer": ["arenacheer"],
    # The player fights' bottom button opens plunder's targets; its defence-report and
    # weekly-award tabs; then the first target robbed, its fight played to the result.
    "plunder": ["plunder", "plunderreports", "plunderaward", "plunderrob"],
    # The welfare hall's invitation tabs: the tiers with a gift pack, the friends'
    # rewards over them, then the friend-code page.
    "invite": ["welfare", "invite", "invitereward", "back", "invitefriend"],
    # The summon area's market tab, the trading house's buy and sell tabs, and alchemy.
    "market": ["market", "tradebuy", "tradesell", "alchemy"],
    # The home page's tower button, the emblem tower's tab with the automatic run
    # offered at its price, the run started and under way, and its end seconds later.
    "tower": ["tower", "autobegin", "autoin", "autoover"],
    # The home page's guild battle icon: the rules page at its first touch, the
    # information page from its button (rankings, lives, the log), the rules
    # again from there; then the home page's guild boss icon.
    "guildfights": ["guildbattle", "guildbattlerules", "guildboss"],
    # The tower pages: the emblem tower's floors, reset and held seat, the seat
    # rewards, the hero hall with its hardest difficulty, its enemy and the
    # second line-up panel, the gem tower's overview and stage page, then back
    # on the emblem tower's tab the held seat's holder.
    "towerpages": ["tower", "hzcopy", "leizhu", "yld", "yldenemy", "yldbond", "gemcopy", "gemstage", "hztab",
                   "hzseat"],
    # The home page's tower button opens the tower modes on the cave's entry
    # page; the grid, a neighbour block opened with its move notice, and the
    # rules pop-up over the grid; back closes the rules, then leaves the grid.
    "cave": ["cave", "cavegrid", "cavemove", "caverules", "back", "back"],
    # An open monster of the grid fought in the battle scene, which closes on
    # the grid with the monster gone.
    "cavefight": ["cave", "cavegrid", "cavefight", "cavewon"],
    # The dungeon area's trial tab: the open bosses, one fought to its result,
    # then a boss's drops, closed again.
    "bosstrial": ["bosstrial", "bossfight", "bossdrop", "back"],
    # The home page's boss icon: the attack bosses with their countdowns; then a
    # dungeon whose result names a boss, with the appearance pop-up over it (the
    # run ends there: the result stays up under the pop-up).
    "bossattack": ["bossattack", "bosstrigger"],
    # The world boss screen open at the sample clock, its ranking and its awards.
    "worldboss": ["worldboss", "worldbossrank", "worldbossaward"],
    # The welfare page's login-streak entry: the cards dealt after the opening
    # show, then a card touched and the card won revealed with its award tip.
    "logincard": ["welfarefl", "logincard", "logindraw"],
    # The home page's achievements button: the rows with their progress.
    "achievements": ["achievements"],
    # The home page's recharge-activities button: the diamond recharge
    # activity's bands with their gifts and countdown, then its ranking; the
    # home page's title box: the holders, then a band's detail.
    "titles": ["diamondreward", "diamondrank", "titles", "titleband"],
    # The social button's guild chat with the sample guild's lines, then the
    # world chat and the calls for help; the guild's members, one member's
    # heroes, and the home page's call-for-help pop-up.
    "chat": ["chat", "worldchat", "chathelp", "guildhall", "guildmembers", "memberheroes", "reinforce"],
    # The home page's letter: the mailbox, a mail read and its pop-up shut again;
    # then the social area's friends with their gifts and a friend's card.
    "mail": ["mail", "mailread", "mailclose", "friends", "friendcard"],
    # The home page's emblem button: the wearing tab, a bag emblem chosen with its
    # comparison arrow, the advance tab with both ticks set, the rising-star tab,
    # the strengthening tab with the line-up heroes' emblems, and the set-bonus
    # tip of the reached tier.
    "emblem": ["emblem", "emblemwear", "emblemadvance", "emblemstar", "emblemstrong", "emblemtip"],
    # The home page's gem button: the inlay tab with the Warden's gems in their
    # holes, the bag's gems and the set-bonus panel; the composition tab; and,
    # back on the inlay tab, the reached tier's set-bonus tip, closed again.
    "gem": ["gem", "gemcompose", "gemtip", "back"],
    # The home page's activity-points icon: the total, the chests in their states
    # and the missions; then the day's schedule with slots over, running and to come.
    "rewardpages": ["activepoints", "schedule"],
    # The home page's equipment button, then the equipment area's treasure tabs:
    # strengthening, washing and composition with the Warden's treasures.
    "treasure": ["equip", "tstrong", "twash", "tcompose"],
    # The home page's mystery-shop icon: the goods with their prices and
    # countdowns, then the first good's purchase confirmation.
    "smshop": ["smshop", "smshopbuy"],
    # The sample role's purchases, each checked on its purse: a mystery shop good bought and
    # one refreshed, a gift pack of the market, a rename, a gold summon and its summon again paid at
    # once, its share cards closed to show the second draw's cards.
    "actions_shop": ["smshop", "smshoptry", "smshoppaid", "smshoprefresh", "smshoprefreshed", "market", "marketbuy",
                     "marketpaid", "settings", "rename", "renametry", "renamepaid", "summon", "summonpay", "summonresult",
                     "summonagain"],
    # A role made in the run (no diamonds): the guide to the rename panel, whose rename then
    # offers the recharge; the refusals of a mystery shop buy and refresh, a gift pack and a
    # summon in diamonds; a gold summon, whose summon again is refused for the gold spent,
    # then the result page left.
    # The sample role's VIP gift pack of level 1 bought from the VIP window (the contact form follows).
    "actions_vip": ["vip", "vipbuy", "vippaid"],
    "actions_shop_newrole": ["guide", "guidedialog", "guideend", "renametry", "back", "smshop", "smshoptry", "back",
                             "smshoprefresh", "smshoprefreshed", "back", "market", "marketbuy", "marketpaid", "back",
                             "summon", "summontry", "back", "summonpay", "summonresult", "summonagain", "back",
                             "back"],
    # The home page's investment icon: the plans with the bought one selected,
    # then the rewards tab with the bags by level and the level bar.
    "invest": ["invest", "investreward"],
    # The home page's fairy button: the draw tab; the wear tab with hero 1's
    # fairies in their slots and the grid's first fairy in the panel; that
    # fairy's preview with its levels.
    "fairy": ["fairy", "fairywear", "fairypreview"],
    # The home page's recharge-activities button: the cumulative recharge tiers
    # with the bar, time left and the first tier's pack (all three reached by the
    # sample role's recharge, which is why it has no first-recharge tab: a new
    # role's shows in shop_newrole); the cumulative consumption tab.
    "rechargerewards": ["rechargesum", "consumesum"],
    # The fairy area's level-up tab: hero 1's first fairy to raise, the fairies
    # below quality 4 chosen as food, the level after feeding held in the blink.
    "fairyuplv": ["fairy", "fairyuplv"],
    # The draw tab's twelve-draw played out: the strip full of the drawn fairies.
    "fairydraw": ["fairy", "fairydraw"],
    # The fairy area's exchange tab: the fairy points and the fairy offers with
    # their prices and totals, one of them more than the points cover.
    "fairychange": ["fairychange"],
    # What the village, gem and fairy actions change, each come once the purse, the bag or the records
    # show it, or the refusal the state calls for: a farm upgraded and demolished, the town hall's
    # upgrade refused and its demolition warned, a storehouse built, a tool held used and one neither
    # held nor for sale refused, the awards' wood; a bag gem inlaid, then one more into no free hole, a
    # hole's gem taken off, a composition and a gem too few to compose; a single fairy draw, a fairy put
    # on and fed, still worn; a fairy offer the points cover and one they do not.
    "actions_world": ["village", "villagefarm", "villageupgrade", "villagedemolish", "back", "villagebuild",
                      "villageupgrade", "back", "villagedemolish", "back", "villageclose", "villageselect",
                      "villagenew", "villagetool", "villagetoolheld", "villagetooluse", "villagetoolnone",
                      "villagetooluse", "back", "villageaward", "back", "back", "gem", "gempick", "gemwear",
                      "gempick", "gemwear", "back", "gemhole", "gemwear", "gemcompose", "gemcppick", "gemcpone",
                      "gemcpshort", "fairy", "fairydrawone", "fairywear", "fairypick", "fairyon", "fairyuplv",
                      "fairyfeed", "fairychange", "fairychangebuy", "fairychangeshort"],
    # A role made in the run: village, gems and fairies open at level 10, their buttons tell so.
    "actions_world_newrole": ["villagelocked", "back", "gemlocked", "back", "fairylocked"],
    # The home page's task line with the current task, and the dungeon its tap opens.
    "task": ["task", "taskcopy"],
    # A role made in the run wins its first dungeon fight; the settings page, whose showing
    # starts the guide's button row, and the dialog row its target's tap starts; then home,
    # where the line's fight task that win completed is handed in, with the reward pop-up.
    "guide": ["copy", "copyinfo", "copyrun", "guide", "guidedialog", "task", "taskreward"],
    # Challenges: a rival's (refused in the cool-down or the daily pause, else
    # recorded), a dungeon run that takes its stamina, and the attack boss's
    # fight from its appearance pop-up (refused in its cool-down, else its scene).
    "actions_challenges": ["arena", "arenachallenge", "copyinfo", "copyrun", "bosstrigger", "bosschallenge"],
    # A role made in the run: its dungeon run takes the dungeon's stamina.
    "actions_challenges_newrole": ["copy", "copyinfo", "copyrun"],
    # Towers and the world boss: a gem tower challenge moves the stage on, a
    # floor's fight the floor, and the world boss's fight is refused in its
    # cool-down (else its scene).
    "actions_towers": ["tower", "hzfight", "gemcopy", "gemstage", "gemchallenge", "worldboss", "worldbosschallenge"],
    # A role made in the run leaves its first opening battle by the return button
    # in the middle of its hand battle: the main screen's home page comes.
    "actions_battle_newrole": ["openingleave"],
    # The sample role's social actions, each checking what it changed: the
    # day's donation paid (gold, devote), an application accepted and the
    # member list grown by the applicant, a guild shop good bought with the
    # devote (the item in the bag), a world chat line posted under the
    # player's name with the field emptied, stamina given to a friend and a
    # friend's gift taken.
    "actions_social": ["guildhall", "guilddonate", "guilddonatepay", "guildshop", "guildshopbuy", "guildmembers",
                       "guildapplications", "applicationaccept", "guildmemberlist", "chat", "worldchat",
                       "worldchatpost", "friends", "friendgive", "friendtake"],
    # A role made in the run founds a guild (its price taken from the purse),
    # then its donation is refused (the founding spent the gold it needs), and
    # so is the shop's first good (no devote yet).
    "actions_social_newrole": ["guild", "guildfound", "guildmain", "guilddonate", "guilddonatepay", "warntipclose",
                               "guildshop", "guildshopbuy"],
    # A role made in the run: the home page's letter with the server's letters to a new
    # player, one read and deleted, the other read and shut; the social button's world
    # chat (no guild yet) and a line posted there, the friends page's empty list; the
    # settings page, whose showing starts the guide (back plays its step first, as a
    # player must), then the task line; the settings page again with its head
    # pictures, rename panel, other settings and bug report.
    "social_newrole": ["mail", "mailread", "maildelete", "mailread", "mailclose", "chat", "worldchat",
                       "worldchatpost", "friends", "back", "settings", "back", "task", "settings", "head", "back",
                       "rename", "settingother", "bugreport"],
    # A role made in the run: the VIP window at level 0 with the first pack's refusal,
    # the recharge page, the investment plans and their rewards, the recharge rewards
    # with nothing recharged or spent yet (the first-recharge and consumption tabs),
    # the titles with a band's holders, the diamond recharge activity and its ranking
    # (no place of its own), the trading house's listings, and the rankings' lock
    # below level 12.
    "shop_newrole": ["vip", "vipbuy", "back", "back", "recharge", "back", "invest", "investreward", "back",
                     "rechargesum", "firstcharge", "consumesum", "back", "titles", "titleband", "back", "rechargesum",
                     "diamondreward", "diamondrank", "back", "tradebuy", "back", "ranklocked"],
    # Claims of the sample role: an achievement claimed (its diamonds in the purse), a
    # row that cannot be claimed touched (its refusal); the activity points' chest
    # claimed (its items in the bag).
    "actions_claims": ["achievements", "achievementclaim", "achievementrefused", "activepoints", "chestclaim"],
    # Claims of a role made in the run: an achievement not reached, the task line's
    # done task handed in (its gold in the purse, the next task on the line), and the
    # next task's tap leading where it is done.
    "actions_claims2": ["rechargesum", "rechargeclaim", "rechargeclaim", "rechargeshortclose", "invest", "investbuy",
                        "warntipclose", "investreward", "investclaim", "investclaim", "warntipclose", "mail",
                        "mailread", "maildelete", "herobag",
                        "bagdecompose", "bagpickall", "bagbreak", "bagbreakclose", "bagpickall", "bagbreak",
                        "bagbreakclose"],
    # A role made in the run, which has recharged nothing: the first recharge tier's claim
    # brings the shortfall alert, cancelled; then the hero bag's decomposition.
    "actions_claims2_newrole": ["rechargesum", "rechargeclaim", "rechargeshortclose", "herobag", "bagdecompose",
                                "bagpickall", "bagbreak", "bagbreakclose"],
    "actions_claims_newrole": ["achievements", "achievementrefused", "copy", "copyinfo", "copyrun", "task", "taskreward",
                               "tasknext"],
    # Growth actions: a bag item worn on the shown hero moves its stats and the combat
    # power, which the home page and the bonds window then show; the level-up page's
    # fodder added and fed (the hero gains, the fodder leaves), its pop-up closed, and
    # the button again without fodder refused; an emblem worn (the power follows) and one
    # strengthened for its gold; the ultimate on offer refreshed (free, else for
    # diamonds), learned by the hero picked, then learning refused with nothing on offer;
    # a breakthrough without material refused.
    "actions_growth": ["equip", "equipitem", "equipworn", "homepower", "bondspower", "levelup", "levelpicker",
                       "levelhero", "levelauto", "levelfed", "levelclosed", "levelrefused", "emblem", "emblemwear",
                       "emblemworn", "emblemstrong", "emblemstrengthened", "skills", "skillrefreshed", "skillhero",
                       "skilllearned", "skilllearned", "levelup", "breakthrough", "tprefused"],
    # A role made in the run: its power on the home page and the bonds window; its one
    # hero on the level-up page, where the auto-add finds no fodder and says so.
    "actions_growth_newrole": ["homepower", "bondspower", "levelup", "levelpicker", "levelhero", "levelauto"],
    # A role made in the run, at level 1: the summon page and its free tab, the hero bag, the
    # level-up page with no hero chosen and the details of its one hero; its picker with no
    # hero to offer; the summon event; a gold summon, whose heroes then join the main team
    # through the picker and have nothing to transfer yet.
    "heroes_newrole": ["summon", "summonfree", "back", "herobag", "back", "levelup", "back", "details", "back", "back",
                       "picker", "back", "callevent", "callrank", "back", "summonpay", "summonresult", "summonagain",
                       "back", "back", "picker", "pick", "home", "levelup", "transfer", "transferred"],
    # A role made in the run: its one hero's compose refused for the materials it lacks, its
    # breakthrough without material refused, job change and level-up refused; the locks of
    # the skills (level 8) and the exchange (level 12).
    "growth_newrole": ["levelup", "herocompose", "composed", "back", "breakthrough", "tprefused", "back", "jobchange",
                       "levelrefused", "skillslocked", "back", "exchangelocked"],
    # A role made in the run: the hero bag's tabs and the codex of its one hero with its
    # bonds and the older album; the activity points, the schedule and the login cards.
    "bag_newrole": ["herobag", "bagother", "bagdecompose", "codex", "codexhero", "codexskill", "back", "codex",
                    "bondcodex", "oldcodex"],
    "rewards_newrole": ["activepoints", "back", "schedule", "back", "logincard", "logindraw"],
    # Plunder's rob uses a rob, pays its loot and adds an attack report; the
    # summon event's reward the player's place reaches is claimed into the bag.
    "actions_more": ["summon", "callevent", "calleventclaim", "plunder", "plunderrob"],
    # A role made in the run, without an arena place, cheers a ranked player:
    # one of the day's cheers counted and its award paid.
    "actions_more_newrole": ["arenacheer", "arenacheering"],
    # A role made in the run in the fights open at level 1: the guild fight's rules and the fight
    # as one outside it sees it; plunder's targets, its empty defence reports and its week without
    # an award yet, the arena's servers; the attack bosses, the boss trial before any boss is open,
    # the world boss with its ranking and awards; then a target robbed to its result.
    "world_newrole": ["guildbattlerules", "guildbattle", "plunder", "plunderreports", "plunderaward", "arenaserver", "bossattack",
                      "bosstrial", "worldboss", "worldbossrank", "worldbossaward", "back", "plunder", "plunderrob"],
    # A new player's first session: the guide's first steps, a first dungeon won and the fight
    # task it completed handed in, a summon, the hero bag and level-up, equipment locked, the first chapter's dungeon
    # until level 5 opens the equipment (and the next dungeon), and an item worn.
    "newplayer_newrole": ["guide", "guidedialog", "guideend", "copy", "copyflags", "copyinfo", "copyrun", "task",
                          "taskreward", "tasknext", "summonfree", "back", "herobag", "back", "levelup", "back",
                          "equiplocked", "back", "copyinfo", "copyrun", "copyinfo", "copyrun", "copyinfo", "copyrun",
                          "copyinfo", "copyrun", "copyinfo", "copyrun", "equip", "equipitem", "equipworn", "compose"],
    # The help pages as a new role sees them, the equipment help page too.
    "guide_newrole": ["help", "help2", "helpinfo", "helpequip"],
    # More growth actions: the treasure page's automatic choice fed to the Warden's treasure
    # (its level and experience as the preview said, the items gone), a wash paid with a
    # stone (the question of its valuable attributes answered, the locked ones kept), and the
    # first recipe the bag affords composed (its materials gone, its item in the bag).
    "actions_growth2": ["equip", "tstrong", "tstrongauto", "tstrongfeed", "twash", "twashdo", "compose",
                        "composemade"],
}
# Groups played by an account without a role, which the run creates (walks too: test_walk_newrole_SEED).
NEW_ROLE_ACCOUNT = ("newcomer", "local-token-newcomer")
# Every group named "..._newrole" is one.
NEW_ROLE = {group: NEW_ROLE_ACCOUNT for group in GROUPS
            if group in ("newrole", "guild", "arenacheer", "guide") or group.endswith("_newrole")}
# The login and main screens are the same in every run: one group keeps them.
# The update and game screens are written as they first show, which is as soon
# as the web answers come: what they show then varies, so none is kept.
KEEPS_START = "vip"
START = ("login", "main")
UNKEPT = ("update", "game")

# A channel may differ by this much (the GPU's rounding), and a few pixels more.
TOLERANCE = 3
ALLOWED = 20

# The time left of the three shop rows shown.
SHOP_TIMES = [(236, 470, 160, 30), (236, 601, 160, 30), (236, 732, 160, 30)]

# Parts that change from run to run, per group and screen name: x, y, width, height.
# The tab bar, swiped to its end to reach the tab, comes to rest a pixel either
# way: the throw of a swipe grows with its speed in real time, and the bar keeps
# the fraction of a pixel it ends on.
SWIPED_TAB_BAR = (0, 166, 640, 62)
# The home page's "more below" arrow pulses while a button below the fold is
# marked (the sample guild's waiting applications mark the social button, the
# village's finished expedition the village button).
SHOW_MORE = (592, 784, 40, 18)
# The home page's award box button pulses and its activity text fades by
# frames counted from the page's showing, which the run's pace moves.
HOME_PULSES = (300, 228, 220, 152)
# The home page's recharge-activities button glows while a diamond activity runs.
TOP_UP_GLOW = (0, 280, 72, 70)
# The bottom bar's events badge counts the welfare feature's red dots: left
# out, so these groups' pictures do not change with the welfare sample data.
EVENTS_BADGE = (596, 846, 44, 30)
CALL_ENTRY_TIME = (295, 568, 165, 44)
# The village pages' header line with the production bonus's time left.
VILLAGE_BONUS_LEFT = (290, 106, 222, 32)
CHAT_AGES = (400, 280, 220, 500)
MAIL_DATES = (390, 320, 220, 460)
# The village window's times that count by the server's clock: the construction slot's time left, the
# header's bonus, the information window's time line and price, the award window's running mines.
VILLAGE_TIMES = [(450, 370, 116, 34), VILLAGE_BONUS_LEFT, (30, 570, 580, 40), (40, 222, 300, 72)]
# The result offer's time left, counted from a moment the local server sets at its answer.
OFFER_TIME_LEFT = (190, 844, 150, 34)
MASKS = {
    # The diamond pages' countdowns; the home page's glow under the titles pop-up.
    ("titles", "diamondreward"): [(200, 280, 240, 40), EVENTS_BADGE],
    ("titles", "diamondrank"): [(120, 285, 180, 36), EVENTS_BADGE],
    ("titles", "titles"): [TOP_UP_GLOW, EVENTS_BADGE],
    ("titles", "titleband"): [TOP_UP_GLOW, EVENTS_BADGE],
    ("achievements", "achievements"): [EVENTS_BADGE],
    ("actions_claims", "achievements"): [EVENTS_BADGE],
    ("actions_claims", "achievementclaim"): [EVENTS_BADGE],
    ("actions_claims", "achievementrefused"): [EVENTS_BADGE],
    ("actions_claims_newrole", "achievements"): [EVENTS_BADGE],
    ("actions_claims_newrole", "achievementrefused"): [EVENTS_BADGE],
    ("actions_claims_newrole", "task"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("actions_claims_newrole", "taskreward"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("actions_claims_newrole", "tasknext"): [CALL_ENTRY_TIME],
    ("vip", "main"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("heroes", "back"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("heroes", "home"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    # Only the first press shows the home page; the others cover the same places.
    ("backkey", "backkey"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("heroes", "compose"): [SWIPED_TAB_BAR],
    ("actions_growth2", "compose"): [SWIPED_TAB_BAR],
    ("actions_growth2", "composemade"): [SWIPED_TAB_BAR],
    ("growth", "jobchange"): [SWIPED_TAB_BAR],
    ("growthpages", "herocompose"): [SWIPED_TAB_BAR],
    ("growthpages", "composed"): [SWIPED_TAB_BAR],
    ("growthpages", "transfer"): [SWIPED_TAB_BAR],
    ("growthpages", "transferred"): [SWIPED_TAB_BAR],
    # Countdowns from a moment the local server sets at its answer ("now+S").
    ("dungeons", "result-offer"): [OFFER_TIME_LEFT],
    ("newrole", "result-offer"): [OFFER_TIME_LEFT],
    ("newplayer_newrole", "result-offer"): [OFFER_TIME_LEFT],
    ("guide", "result-offer"): [OFFER_TIME_LEFT],
    ("actions_claims_newrole", "result-offer"): [OFFER_TIME_LEFT],
    ("newplayer_newrole", "guide"): [(500, 280, 84, 80)],
    ("newplayer_newrole", "guidedialog"): [(108, 493, 424, 84)],
    ("newplayer_newrole", "tasknext"): [CALL_ENTRY_TIME],
    ("newplayer_newrole", "compose"): [SWIPED_TAB_BAR],
    **{("newplayer_newrole", stop): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW]
       for stop in ("task", "taskreward", "back", "equiplocked")},
    ("bosstrial", "result-offer"): [OFFER_TIME_LEFT],
    ("actions_challenges", "result-offer"): [OFFER_TIME_LEFT],
    ("actions_challenges_newrole", "result-offer"): [OFFER_TIME_LEFT],
    ("actions_challenges", "arena"): [(24, 268, 592, 66)],
    ("actions_challenges", "arenachallenge"): [(24, 268, 592, 66)],
    ("actions_challenges", "bosstrigger"): [(180, 440, 280, 28), (110, 508, 220, 32)],
    ("actions_towers", "result-offer"): [OFFER_TIME_LEFT],
    ("actions_towers", "worldboss"): [(175, 396, 110, 26), (92, 666, 72, 28)],
    ("actions_towers", "worldbosschallenge"): [(175, 396, 110, 26), (92, 666, 72, 28)],
    # The attack bosses' time left and the fight cool-down count by the server's clock.
    ("bossattack", "bossattack"): [(490, 360, 130, 26), (490, 500, 130, 26), (30, 750, 240, 34)],
    ("bossattack", "result-offer"): [OFFER_TIME_LEFT],
    ("bossattack", "bosstrigger"): [(180, 440, 280, 28), (110, 508, 220, 32)],
    ("worldboss", "worldboss"): [(175, 396, 110, 26), (92, 666, 72, 28)],
    ("worldboss", "worldbossrank"): [(92, 666, 72, 28)],
    ("worldboss", "worldbossaward"): [(92, 666, 72, 28)],
    ("summon", "summonfree"): [(424, 552, 168, 30)],
    # The talent tree's training countdown and its finish-now price.
    ("skills", "talent"): [(460, 690, 180, 30), (452, 720, 80, 30)],
    # The grid's building under construction: its time left and its bar, under the choice too.
    ("actions_world", "village"): VILLAGE_TIMES,
    ("actions_world", "villagefarm"): VILLAGE_TIMES,
    ("actions_world", "villageupgrade"): VILLAGE_TIMES,
    # The draw's sparkle runs round the page's top left by the frames since the draw.
    ("actions_world", "fairydrawone"): [(0, 90, 150, 250)],
    # The frames of the cells the tap crossed fade out by the frames the page has stood.
    ("actions_world", "villagedemolish"): VILLAGE_TIMES + [(30, 140, 172, 384)],
    # The home page's pulses and glow, after the village.
    ("actions_world", "back"): VILLAGE_TIMES + [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW, EVENTS_BADGE],
    ("actions_world", "villagebuild"): VILLAGE_TIMES,
    ("actions_world", "villageclose"): VILLAGE_TIMES,
    ("actions_world", "villageselect"): VILLAGE_TIMES,
    # The new storehouse's construction time and bar; the time is centred, so it widens to the left.
    ("actions_world", "villagenew"): VILLAGE_TIMES + [(236, 200, 164, 44)],
    ("actions_world", "villagetool"): VILLAGE_TIMES,
    ("actions_world", "villagetoolheld"): VILLAGE_TIMES,
    ("actions_world", "villagetooluse"): VILLAGE_TIMES,
    ("actions_world", "villagetoolnone"): VILLAGE_TIMES,
    ("actions_world", "villageaward"): VILLAGE_TIMES,
    ("actions_world_newrole", "villagelocked"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW, EVENTS_BADGE],
    ("actions_world_newrole", "back"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW, EVENTS_BADGE],
    ("actions_world_newrole", "gemlocked"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW, EVENTS_BADGE],
    ("actions_world_newrole", "fairylocked"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW, EVENTS_BADGE],
    ("village", "village"): [(450, 370, 116, 34)],
    ("village", "villageselect"): [(450, 370, 116, 34)],
    ("village", "back"): [(450, 370, 116, 34)],
    # The expedition and tool pages' header: the production bonus's time left;
    # the running mine's time left at the top of the expedition page's end, and
    # its crew and digging clip, which walk on with the clock.
    ("village", "villageexp"): [VILLAGE_BONUS_LEFT, (327, 204, 272, 32), (160, 276, 250, 44)],
    ("village", "villagetool"): [VILLAGE_BONUS_LEFT],
    ("village", "villagebuild"): [(450, 370, 116, 34)],
    # The chosen mine's time left and its price, under the award window too.
    ("village", "villagedun"): [VILLAGE_BONUS_LEFT, (40, 222, 300, 72)],
    ("village", "villageaward"): [VILLAGE_BONUS_LEFT, (40, 222, 300, 72)],
    # The summon event's countdowns: the entry on the summon page, the event page, the ranking page.
    ("summon", "summon"): [CALL_ENTRY_TIME],
    ("summon", "summonpay"): [CALL_ENTRY_TIME],
    ("sharecard", "summon"): [CALL_ENTRY_TIME],
    ("sharecard", "summonpay"): [CALL_ENTRY_TIME],
    ("callevent", "summon"): [CALL_ENTRY_TIME],
    ("callevent", "callevent"): [(220, 280, 400, 44)],
    ("callevent", "callrank"): [SWIPED_TAB_BAR, (125, 280, 290, 50)],
    # The activity page's clock shows the device's time; the recharge page's
    # activity column counts down to a fixed end.
    ("welfare", "welfare"): [(30, 240, 580, 36)],
    ("invite", "welfare"): [(30, 240, 580, 36)],
    ("welfare", "welfarehd"): [(30, 240, 580, 36)],
    ("welfarepages", "welfarehd"): [(30, 240, 580, 36)],
    ("actions_welfare", "welfarehd"): [(30, 240, 580, 36)],
    ("actions_welfare_newrole", "welfarehd"): [(30, 240, 580, 36)],
    ("actions_welfare", "invite"): [SWIPED_TAB_BAR],
    ("actions_welfare", "invitereward"): [SWIPED_TAB_BAR],
    ("actions_welfare", "inviteclaim"): [SWIPED_TAB_BAR],
    # The stamina purchase's alert over the home page, whose buttons pulse and glow behind it.
    ("actions_welfare", "staminabuy"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("actions_welfare", "staminabuyok"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("actions_welfare_newrole", "staminabuy"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("actions_welfare_newrole", "back"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    # The box pop-up over the home page, whose recharge button glows and whose
    # "more below" arrow pulses behind it.
    ("welfarepages", "welfarebox"): [TOP_UP_GLOW, SHOW_MORE],
    ("welfare", "recharge"): [(30, 766, 580, 46)],
    # The arena's reward clock (a time of day and the time left to it) and its cool-down.
    ("arena", "arena"): [(24, 268, 592, 66)],
    ("arena", "arenarank"): [(24, 268, 592, 32)],
    ("arena", "arenaserver"): [SWIPED_TAB_BAR],
    ("arenacheer", "arenacheer"): [(24, 268, 592, 32)],
    ("actions_more_newrole", "arenacheer"): [(24, 268, 592, 32)],
    ("actions_more", "summon"): [CALL_ENTRY_TIME],
    ("actions_more", "callevent"): [(220, 280, 400, 44)],
    ("actions_more", "calleventclaim"): [(220, 280, 400, 44)],
    ("actions_more_newrole", "arenacheering"): [(24, 268, 592, 32)],
    ("plunder", "plunderaward"): [SWIPED_TAB_BAR],
    # A new role's fights: the tab bars as swiped, the attack bosses' and the world boss's clocks.
    ("world_newrole", "guildbattle"): [(30, 250, 580, 40), (410, 610, 110, 100)],
    ("world_newrole", "plunderaward"): [SWIPED_TAB_BAR],
    ("world_newrole", "arenaserver"): [SWIPED_TAB_BAR],
    ("world_newrole", "bossattack"): [(490, 360, 130, 26), (490, 500, 130, 26)],
    ("world_newrole", "worldboss"): [(175, 396, 110, 26)],
    ("world_newrole", "back"): [(175, 396, 110, 26)],
    # The welfare hall's bar, swiped to bring the invitation tabs into view.
    ("invite", "invite"): [SWIPED_TAB_BAR],
    ("invite", "invitereward"): [SWIPED_TAB_BAR],
    ("invite", "back"): [SWIPED_TAB_BAR],
    ("invite", "invitefriend"): [SWIPED_TAB_BAR],
    # The automatic run's looping battle clip, and the floor and points it has
    # reached, which go on by the run's pace.
    ("tower", "autoin"): [(300, 460, 110, 100), (240, 570, 160, 65)],
    # The cave fight's rings at the role's cell (the fight's fog and each skill's
    # effect), which run by the run's pace; the attacking hero's card on its way to the monster and back,
    # with the figures rising over the cards; the hero row's bars the monster's
    # blows lower; and the anger bar with its glow, which grow and pulse by the run's pace.
    ("cavefight", "cavefight"): [(4, 110, 150, 210), (86, 190, 276, 690), (0, 790, 450, 85), (84, 652, 470, 28)],
    # The guild battle's countdown and its looping battle clip; the guild
    # boss's slot and cool-down countdowns.
    ("guildfights", "guildbattle"): [(30, 250, 580, 40), (410, 610, 110, 100)],
    ("guildfights", "guildboss"): [(150, 488, 180, 34), (30, 602, 120, 34)],
    # The emblem tower's floor column on the tab's second showing: the cycle
    # panel turns again from wherever its last turn left it.
    ("towerpages", "hztab"): [(160, 290, 120, 360)],
    # How long ago each line was said or each member was seen, counted from the
    # server's answer: the rows' right-hand time column.
    ("chat", "chat"): [CHAT_AGES],
    ("chat", "worldchat"): [CHAT_AGES],
    ("chat", "chathelp"): [CHAT_AGES],
    ("chat", "guildmembers"): [CHAT_AGES],
    ("chat", "reinforce"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("actions_social", "guildmembers"): [CHAT_AGES],
    ("actions_social", "guildapplications"): [CHAT_AGES],
    ("actions_social", "applicationaccept"): [CHAT_AGES],
    ("actions_social", "guildmemberlist"): [CHAT_AGES],
    ("actions_social", "chat"): [CHAT_AGES],
    ("actions_social", "worldchat"): [CHAT_AGES],
    ("actions_social", "worldchatpost"): [CHAT_AGES],
    # Dates of mails and of the card's last login, a day apart from the server's
    # clock: the rows' date column, the reading pop-up's and the card's date.
    ("mail", "mail"): [MAIL_DATES],
    ("mail", "mailread"): [MAIL_DATES, (60, 270, 300, 34)],
    ("mail", "mailclose"): [MAIL_DATES],
    ("actions_claims2", "mail"): [MAIL_DATES],
    ("actions_claims2", "mailread"): [MAIL_DATES, (60, 270, 300, 34)],
    ("actions_claims2", "maildelete"): [MAIL_DATES],
    ("mail", "friendcard"): [(280, 570, 300, 34)],
    # The day's slots lie around the server's clock ("now-S") while the meals keep their hours, so how
    # the rows split and what each holds follows the minute: the list and today's date.
    ("rewardpages", "schedule"): [(30, 320, 580, 470), (330, 262, 290, 40)],
    # The goods' countdowns and the investment activity's, counted from the server's clock.
    ("smshop", "smshop"): SHOP_TIMES,
    ("smshop", "smshopbuy"): SHOP_TIMES,
    ("invest", "invest"): [(195, 266, 300, 34)],
    ("actions_claims2", "invest"): [(195, 266, 300, 34)],
    ("actions_claims2", "investbuy"): [(195, 266, 300, 34)],
    ("actions_claims2", "warntipclose"): [(195, 266, 300, 34)],
    # The purchases' groups: the goods' countdowns, the summon event's entry time, the guide's hand and frame.
    **{(group, stop): SHOP_TIMES for group in ("actions_shop", "actions_shop_newrole")
       for stop in ("smshop", "smshoptry", "smshoppaid", "smshoprefresh", "smshoprefreshed", "back")},
    **{(group, stop): [CALL_ENTRY_TIME] for group in ("actions_shop", "actions_shop_newrole")
       for stop in ("summon", "summonpay", "summontry")},
    # Its last back leaves the summon result for the summon page.
    ("actions_shop_newrole", "back"): SHOP_TIMES + [CALL_ENTRY_TIME],
    ("actions_shop_newrole", "guide"): [(500, 280, 84, 80)],
    ("actions_shop_newrole", "guidedialog"): [(108, 493, 424, 84)],
    # A new role's mail dates, chat ages, the guide's hand on the settings page, and the home
    # page's pulses and glow; the investment activity's and the diamond activity's countdowns.
    ("social_newrole", "mail"): [MAIL_DATES],
    ("social_newrole", "mailread"): [MAIL_DATES, (60, 270, 300, 34)],
    ("social_newrole", "mailclose"): [MAIL_DATES],
    ("social_newrole", "maildelete"): [MAIL_DATES],
    ("social_newrole", "worldchatpost"): [CHAT_AGES],
    ("social_newrole", "chat"): [CHAT_AGES],
    ("social_newrole", "worldchat"): [CHAT_AGES],
    ("social_newrole", "settings"): [(500, 280, 84, 80)],
    ("social_newrole", "back"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("social_newrole", "task"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("shop_newrole", "back"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW, EVENTS_BADGE],
    ("shop_newrole", "ranklocked"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW, EVENTS_BADGE],
    ("shop_newrole", "titles"): [TOP_UP_GLOW, EVENTS_BADGE],
    ("shop_newrole", "titleband"): [TOP_UP_GLOW, EVENTS_BADGE],
    ("shop_newrole", "invest"): [(195, 266, 300, 34)],
    ("shop_newrole", "diamondreward"): [(200, 280, 240, 40), EVENTS_BADGE],
    ("shop_newrole", "diamondrank"): [(120, 285, 180, 36), EVENTS_BADGE],
    ("shop_newrole", "recharge"): [(30, 766, 580, 46)],
    ("task", "task"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("guide", "task"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    # The home page's pulses above the reward pop-up and its glow beside it.
    ("guide", "taskreward"): [SHOW_MORE, (300, 228, 220, 72), TOP_UP_GLOW],
    # The guide's looping hand over its target, and the dialog row's pulsing frame.
    ("guide", "guide"): [(500, 280, 84, 80)],
    ("guide", "guidedialog"): [(108, 493, 424, 84)],
    ("actions_battle_newrole", "openingleave"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    ("actions_growth", "homepower"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    # The empty hero card's loading circle turns by the frames the page has stood.
    ("actions_growth", "levelup"): [(40, 300, 110, 110)],
    ("actions_growth", "skills"): [(40, 300, 110, 110)],
    ("actions_growth", "skillrefreshed"): [(40, 300, 110, 110)],
    ("actions_growth_newrole", "levelup"): [(40, 300, 110, 110)],
    ("actions_growth_newrole", "homepower"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    **{("heroes_newrole", stop): [CALL_ENTRY_TIME] for stop in ("summon", "summonpay")},
    ("heroes_newrole", "summonfree"): [(424, 552, 168, 30)],
    ("heroes_newrole", "callevent"): [(220, 280, 400, 44)],
    ("heroes_newrole", "callrank"): [SWIPED_TAB_BAR, (125, 280, 290, 50)],
    ("heroes_newrole", "home"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    # Its backs come to the home page and to the summon page.
    ("heroes_newrole", "back"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW, CALL_ENTRY_TIME],
    **{("heroes_newrole", stop): [SWIPED_TAB_BAR] for stop in ("transfer", "transferred")},
    **{("growth_newrole", stop): [SWIPED_TAB_BAR] for stop in ("herocompose", "composed", "jobchange")},
    **{("growth_newrole", stop): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW] for stop in ("skillslocked", "back",
                                                                                  "exchangelocked")},
    ("rewards_newrole", "schedule"): [(30, 320, 580, 470), (330, 262, 290, 40)],
    ("rewards_newrole", "back"): [SHOW_MORE, HOME_PULSES, TOP_UP_GLOW],
    # The step's floating note still rises when the page stands.
    ("cave", "cavemove"): [(280, 215, 100, 45)],
}

# The lines of a run's log that are faults: the game log's lines (a run without
# --verbose logs only its warnings and errors, "HH:MM:SS  text"), a question no
# feature answers, a character missing from a font, a text missing from the
# text table, a file that could not be loaded or read, a warning of the engine
# (a text that does not fit its field, ...), and every alert of the device (the
# exit question is counted apart, against the back keys pressed).
FAULT_LINES = re.compile(r"^\d\d:\d\d:\d\d  .*|.*: nothing provides an answer$|.*Missing character: \d+.*|"
                         r"\[Engine\] Warning: .*|"
                         r"\[Lang\] No text \d+.*|.*could not be loaded.*|.* not read: .*|\[NativeAlert\] .*|"
                         r"Uncaught error.*")
EXIT_QUESTION = "[NativeAlert] Velmora: 确定要离开游戏吗？ [离开 | 留下]"
EXIT_ANSWER = re.compile(r"^\[NativeAlert\] answered \d+$")
# Logged on purpose: (the line, why).
ON_PURPOSE = [
]
# Faults the tours still meet, each to be mended (and then taken from here):
# (the line, the fault). Any other fault line fails the run.
OPEN_FAULTS = [
]
KNOWN = [(re.compile(line), why) for line, why in ON_PURPOSE + OPEN_FAULTS]


def faults(log, backkeys):
    """The fault lines of a run's log, once each, that neither purpose nor an open fault
    explains; with a line when the exit question came other than once per back key."""
    found = sorted({line for line in log if FAULT_LINES.fullmatch(line) and line != EXIT_QUESTION and
                    not EXIT_ANSWER.match(line) and not any(known.fullmatch(line) for known, _ in KNOWN)})
    asked = log.count(EXIT_QUESTION)
    if asked != backkeys:
        found.append("the exit question came %d times for %d back keys" % (asked, backkeys))
    return found


# The steps of each walk CTest runs (test_walk_SEED on the sample role, test_walk_newrole_SEED on a new one):
# the new role's two walks are longer, so that between them they take some 60 different stops.
WALK_STEPS = 40
NEW_ROLE_WALK_STEPS = 120
# Stop lists in which walks found faults, each ending where it began, so that
# one run replays them all: (the list, the fault it found).
REPLAYS = [
    ("settings,head,backkey,back,back", "back on the head panel: its confirm closes the panel, not the page"),
    ("bonds,backkey,back,picker,back", "the picker after the bonds: the line-up list still showed the companions"),
    ("vip,vipbuy,back,back", "back on the VIP pack's confirmation: the window hides the page under it, and the "
     "alert's going was not seen"),
]

# Orders a player may tap that once failed, each from a fresh start: routed stops (a stop's
# way walked from wherever the run stands), back from every screen that has a way back,
# repeats, and windows reopened. (The stops, a new role's account or None, what it shows.)
ORDERS = [
    ("vip,vipbuy,back", None, "back refuses the pack's confirmation"),
    ("vip,vipbuy,vipmember,back", None, "back refuses the contact form"),
    ("summon,summonpay,summonresult,back", None, "back closes a row of summoned cards"),
    ("friends,friendcard,back", None, "back on a friend's card (its guanbi button)"),
    ("village,villagebuild,back", None, "back refuses the building's form"),
    ("guide,guidedialog,back", NEW_ROLE_ACCOUNT, "back over the guide's dialog"),
    ("tower,autobegin,back,leizhu", None, "back closes the auto-challenge dialog, the tower page stays"),
    ("tower,autobegin,gemcopy", None, "a tab under the auto-challenge dialog: the dialog is closed first"),
    ("tower,back,hzcopy", None, "a tab of a page left: walked there again, its tab picked"),
    ("leizhu", None, "a window behind a tab, from home"),
    ("yldbond", None, "a hall page two steps behind a tab"),
    ("tstrong", None, "a tab of another page, from home"),
    ("talentpreview,back,talentpreview", None, "a pop-up whose page was left"),
    ("emblemtip,back,emblemtip", None, "a pop-up two pages away"),
    ("guildshop,back,guildshop", None, "a tab of a page left"),
    ("back", None, "back on the bare home page has come"),
    ("gem,gemtip,gemtip", None, "a pop-up asked twice opens once"),
    ("mail,mailread,mailclose,mailclose", None, "a close with nothing open has come"),
    ("vip,titles", None, "a stop whose button a window covers: back first"),
    ("titles,titleband,back,titles", None, "the titles window reopens on its list"),
    ("welfarebox,back", None, "back on the award box: its close button is named by its place"),
    ("codes,coderedeem,back,back", None, "back on the code's award tip: its one button"),
    ("hzseat,back,yldenemy,back", None, "a tab without a way of its own: the tower's"),
    ("gemcopy,back,gemstage,back", None, "the gem tower's tab from home"),
    ("chathelp,back,chathelp", None, "the chat's help tab from home"),
    ("tower,village", None, "the village from another page: home first"),
    ("villagebuild", None, "the building's window from home, through the village"),
    ("villagetool,home,villagetoolnone", None, "home over the village window, then its tool page again"),
]


def whole_group_masks(group):
    """A new role's events badge counts the stamina gift, which is on or off by the hour
    the tour runs: its groups leave the badge out of every screen."""
    return [EVENTS_BADGE] if group in NEW_ROLE else []


def update_golden():
    return os.environ.get("VELMORA_UPDATE_GOLDEN", "") not in ("", "0")


def screen_name(file_name):
    """"07-back.png" -> "back"."""
    return file_name.split("-", 1)[1].rsplit(".", 1)[0]


def visit(visit, account=None, answers=""):
    """A headless run to the stops of visit (a list or a walk), its log read. A walk of 40
    steps takes two minutes alone and twice that beside other tours: the time allowed is ample."""
    run = programs.Run("up-to-date", answers=answers, account=account, timeout=600, verbose=False,
                       client_args=("--headless", "--visit", visit, "--screens", "{root}/screens",
                                    "--log", "{root}/client.log"))
    try:
        with open(os.path.join(run.tmp.name, "client.log"), errors="replace") as f:
            run.log = f.read().splitlines()
    except OSError:
        run.log = []
    return run


class TourPictures(unittest.TestCase):
    def tour(self, group):
        run = visit(",".join(GROUPS[group]), account=NEW_ROLE.get(group))
        self.addCleanup(run.close)
        tail = run.output[-4000:]
        self.assertEqual(run.status, 0, tail)

        pictures = [name for name in run.screens if screen_name(name) not in UNKEPT and (
            group == KEEPS_START or screen_name(name) not in START)]
        references = os.path.join(programs.ARGS.references, group)
        if update_golden():
            shutil.rmtree(references, ignore_errors=True)
            os.makedirs(references)
        kept = sorted(name for name in os.listdir(references) if name.endswith(".png")) if os.path.isdir(
            references) else []
        if not update_golden():
            self.assertEqual(pictures, kept, "the screens written are not those kept in " + references)

        kept_here = os.path.join(programs.ARGS.keep, group)
        shutil.rmtree(kept_here, ignore_errors=True)
        differing = []
        for name in pictures:
            args = [programs.ARGS.compare, "--tolerance", str(TOLERANCE), "--allow", str(ALLOWED)]
            for mask in MASKS.get((group, screen_name(name)), []) + whole_group_masks(group):
                args += ["--mask", ",".join(str(v) for v in mask)]
            picture = os.path.join(run.screens_folder, name)
            result = subprocess.run(args + [picture, os.path.join(references, name)], capture_output=True, text=True)
            if result.returncode != 0:
                # The picture stays for a look after the run's folder is gone.
                os.makedirs(kept_here, exist_ok=True)
                shutil.copy(picture, os.path.join(kept_here, name))
                differing.append(result.stdout.strip() + result.stderr.strip())
        # Faults first: a picture that differs must not hide a missing character or a cut text.
        self.assertEqual(faults(run.log, GROUPS[group].count("backkey")), [], "the tour logged faults")
        self.assertEqual(differing, [], "the pictures are kept in " + kept_here)
        # Each back key asked whether to leave, and the run's answer was to stay.
        self.assertEqual(run.log.count("[NativeAlert] answered 1"), GROUPS[group].count("backkey"), tail)

    def walk(self, seed, new_role=False, anywhere=False, steps=None):
        steps = steps or (NEW_ROLE_WALK_STEPS if new_role else WALK_STEPS)
        run = visit("walk:%d:%d%s" % (seed, steps, ":any" if anywhere else ""),
                    account=NEW_ROLE_ACCOUNT if new_role else None)
        self.addCleanup(run.close)
        # The walk's stops, to replay as a plain --visit list.
        walked = next((line for line in run.output.splitlines() if line.startswith("velmora: walk ")), "no walk line")
        stops = walked.split(": ", 2)[-1].split(",")
        kept_here = os.path.join(programs.ARGS.keep, "walk-%s%s%d" % ("any-" if anywhere else "",
                                                                      "newrole-" if new_role else "", seed))
        shutil.rmtree(kept_here, ignore_errors=True)
        found = faults(run.log, stops.count("backkey"))
        if run.status != 0 or found:
            # The screens stay for a look after the run's folder is gone.
            shutil.copytree(run.screens_folder, kept_here, dirs_exist_ok=True)
        message = "%s\n(screens in %s)\n%s" % (walked, kept_here, run.output[-3000:])
        self.assertEqual(run.status, 0, message)
        self.assertEqual(len(stops), steps, message)
        self.assertEqual(found, [], message)

    def test_replays(self):
        stops = ",".join(stops for stops, _ in REPLAYS)
        run = visit(stops)
        self.addCleanup(run.close)
        message = "%s\n%s" % ("\n".join("%s: %s" % replay for replay in REPLAYS), run.output[-3000:])
        self.assertEqual(run.status, 0, message)
        self.assertEqual(faults(run.log, stops.split(",").count("backkey")), [], message)

    def test_orders(self):
        # Side by side: each order is a run of its own from a fresh start.
        from concurrent.futures import ThreadPoolExecutor

        def played(order):
            run = visit(order[0], account=order[1])
            try:
                return run.status, faults(run.log, 0), run.output[-2000:]
            finally:
                run.close()

        with ThreadPoolExecutor(max_workers=3) as pool:
            results = list(pool.map(played, ORDERS))
        failing = ["%s (%s): status %d, faults %s\n%s" % (stops, what, status, found, tail)
                   for (stops, _, what), (status, found, tail) in zip(ORDERS, results) if status != 0 or found]
        self.assertEqual(failing, [], "\n\n".join(failing))

    def test_a_tour_fails_when_the_game_quits_before_its_last_stop(self):
        # The exit question answered "leave" at the back key: the emblem page's choice never comes.
        run = visit("emblem,backkey,emblemwear", answers="0")
        self.addCleanup(run.close)
        self.assertEqual(run.status, 1, run.output[-3000:])
        self.assertIn("velmora: the tour ended after 1 of its 3 stops, before \"backkey\"", run.output)

    def test_a_stop_for_another_account_names_the_account_to_use(self):
        # The sample player is in a guild: the guild's founding is for a role made in the run.
        run = visit("guild")
        self.addCleanup(run.close)
        self.assertEqual(run.status, 1, run.output[-3000:])
        self.assertIn("velmora: visit \"guild\": works for a role made in the run only: log in as \"newcomer\"",
                      run.output)

    def test_a_stop_of_a_feature_the_role_has_not_opened_names_its_level(self):
        run = visit("gem", account=NEW_ROLE_ACCOUNT)
        self.addCleanup(run.close)
        self.assertEqual(run.status, 1, run.output[-3000:])
        self.assertIn("velmora: visit \"gem\": its feature (22) opens at level 10 and the role is level 1", run.output)

    def test_vip(self):
        self.tour("vip")

    def test_dungeons(self):
        self.tour("dungeons")

    def test_heroes(self):
        self.tour("heroes")

    def test_summon(self):
        self.tour("summon")

    def test_callevent(self):
        self.tour("callevent")

    def test_growth(self):
        self.tour("growth")

    def test_growthpages(self):
        self.tour("growthpages")

    def test_settings(self):
        self.tour("settings")

    def test_bag(self):
        self.tour("bag")

    def test_codex(self):
        self.tour("codex")

    def test_codexpages(self):
        self.tour("codexpages")

    def test_sharecard(self):
        self.tour("sharecard")

    def test_backkey(self):
        self.tour("backkey")

    def test_newrole(self):
        self.tour("newrole")

    def test_village(self):
        self.tour("village")

    def test_actions_world(self):
        self.tour("actions_world")

    def test_actions_world_newrole(self):
        self.tour("actions_world_newrole")

    def test_newplayer_newrole(self):
        self.tour("newplayer_newrole")

    def test_guide_newrole(self):
        self.tour("guide_newrole")

    def test_skills(self):
        self.tour("skills")

    def test_welfare(self):
        self.tour("welfare")

    def test_welfarepages(self):
        self.tour("welfarepages")

    def test_stamina(self):
        self.tour("stamina")

    def test_actions_welfare(self):
        self.tour("actions_welfare")

    def test_actions_welfare_newrole(self):
        self.tour("actions_welfare_newrole")

    def test_guild(self):
        self.tour("guild")

    def test_rank(self):
        self.tour("rank")

    def test_arena(self):
        self.tour("arena")

    def test_arenacheer(self):
        self.tour("arenacheer")

    def test_plunder(self):
        self.tour("plunder")

    def test_invite(self):
        self.tour("invite")

    def test_market(self):
        self.tour("market")

    def test_tower(self):
        self.tour("tower")

    def test_guildfights(self):
        self.tour("guildfights")
    def test_cave(self):
        self.tour("cave")

    def test_cavefight(self):
        self.tour("cavefight")

    def test_bosstrial(self):
        self.tour("bosstrial")

    def test_chat(self):
        self.tour("chat")

    def test_mail(self):
        self.tour("mail")

    def test_actions_social(self):
        self.tour("actions_social")

    def test_actions_social_newrole(self):
        self.tour("actions_social_newrole")

    def test_social_newrole(self):
        self.tour("social_newrole")

    def test_shop_newrole(self):
        self.tour("shop_newrole")

    def test_towerpages(self):
        self.tour("towerpages")

    def test_emblem(self):
        self.tour("emblem")

    def test_gem(self):
        self.tour("gem")

    def test_treasure(self):
        self.tour("treasure")

    def test_fairy(self):
        self.tour("fairy")

    def test_fairyuplv(self):
        self.tour("fairyuplv")
    def test_fairydraw(self):
        self.tour("fairydraw")
    def test_fairychange(self):
        self.tour("fairychange")
    def test_task(self):
        self.tour("task")

    def test_guide(self):
        self.tour("guide")

    def test_actions_battle_newrole(self):
        self.tour("actions_battle_newrole")
    def test_actions_growth(self):
        self.tour("actions_growth")

    def test_actions_growth_newrole(self):
        self.tour("actions_growth_newrole")

    def test_heroes_newrole(self):
        self.tour("heroes_newrole")

    def test_growth_newrole(self):
        self.tour("growth_newrole")

    def test_bag_newrole(self):
        self.tour("bag_newrole")

    def test_rewards_newrole(self):
        self.tour("rewards_newrole")

    def test_actions_growth2(self):
        self.tour("actions_growth2")

    def test_bossattack(self):
        self.tour("bossattack")

    def test_actions_challenges(self):
        self.tour("actions_challenges")

    def test_actions_challenges_newrole(self):
        self.tour("actions_challenges_newrole")

    def test_actions_towers(self):
        self.tour("actions_towers")

    def test_actions_more(self):
        self.tour("actions_more")

    def test_actions_more_newrole(self):
        self.tour("actions_more_newrole")

    def test_world_newrole(self):
        self.tour("world_newrole")

    def test_worldboss(self):
        self.tour("worldboss")

    def test_logincard(self):
        self.tour("logincard")

    def test_rewardpages(self):
        self.tour("rewardpages")
    def test_achievements(self):
        self.tour("achievements")

    def test_actions_claims(self):
        self.tour("actions_claims")

    def test_actions_claims_newrole(self):
        self.tour("actions_claims_newrole")

    def test_actions_claims2(self):
        self.tour("actions_claims2")

    def test_actions_claims2_newrole(self):
        self.tour("actions_claims2_newrole")

    def test_titles(self):
        self.tour("titles")

    def test_smshop(self):
        self.tour("smshop")

    def test_actions_shop(self):
        self.tour("actions_shop")

    def test_actions_shop_newrole(self):
        self.tour("actions_shop_newrole")

    def test_actions_vip(self):
        self.tour("actions_vip")

    def test_invest(self):
        self.tour("invest")
    def test_help(self):
        self.tour("help")

    def test_helpinfo(self):
        self.tour("helpinfo")

    def test_rechargerewards(self):
        self.tour("rechargerewards")

    def test_walk_1(self):
        self.walk(1)

    def test_walk_2(self):
        self.walk(2)

    def test_walk_3(self):
        self.walk(3)

    def test_walk_4(self):
        self.walk(4)

    def test_walk_5(self):
        self.walk(5)

    def test_walk_6(self):
        self.walk(6)

    def test_walk_7(self):
        self.walk(7)

    def test_walk_8(self):
        self.walk(8)

    def test_walk_newrole_1(self):
        self.walk(1, new_role=True)

    def test_walk_newrole_2(self):
        self.walk(2, new_role=True)

    # Walks that take any stop from anywhere, the run walking to it.
    def test_walk_any_1(self):
        self.walk(1, anywhere=True)

    def test_walk_any_newrole_1(self):
        self.walk(1, new_role=True, anywhere=True)

    # The role this seed makes leads with a hero no recipe composes; its twelfth stop is the compose page.
    def test_walk_any_newrole_933(self):
        self.walk(933, new_role=True, anywhere=True, steps=12)

    def test_the_groups_reach_every_stop(self):
        help_text = subprocess.run([programs.ARGS.client, "--help"], capture_output=True, text=True).stdout
        # The stops are the one line after "features register them:".
        stops = help_text.split("register them:", 1)[1].split("\n", 2)[1].replace(",", " ").split()
        self.assertIn("home", stops, help_text)
        reached = {stop for stops_of_group in GROUPS.values() for stop in stops_of_group}
        self.assertEqual(sorted(set(stops) - reached), [])


if __name__ == "__main__":
    unittest.main(argv=programs.parse_arguments("compare", "references", "keep"))
