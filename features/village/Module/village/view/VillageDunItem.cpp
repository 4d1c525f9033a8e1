/*
 * Draws one mine on the village view: its name, state text, the heroes at their point on the track
 * and the monsters still ahead of them. Everything goes through refresh, in two depths: setInfo
 * takes a new record and updates texts, places and visibility, while fillPic also loads the
 * pictures. VillageMgr::dunShow supplies the state and progress that steer both. The first refresh
 * of an unlocked mine subscribes to mine changes, which call fillPic, and to the closing of the
 * village, which calls remove and ends the digging effect.
 */
#include "features/village/Module/village/view/VillageDunItem.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Shown.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/vo/VillageDunMonCfg.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::village::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::BitmapEx;
using manager::VillageMgr;
using vo::VillageInstance;

namespace {

}  // namespace

VillageDunItem::VillageDunItem(Record vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

VillageDunItem::~VillageDunItem() = default;

void VillageDunItem::onInitView() {
    init();
    fillPic();
}

void VillageDunItem::init() {
    using engine::text::TextField;
    _name = find<TextField>("_N_label_name");
    _time = find<TextField>("_N_label_time");
    _bg = find<BitmapEx>("_N_bg");
    if (_bg) _bg->setAutoSize(true);
    _award = find<BitmapEx>("_N_award_tip");
    _openDes = find<TextField>("_N_label_open_des");
    // Heroes count from 1 and monsters from 0, as their layout names do.
    for (int32_t n = 1; n <= HEROES; ++n) {
        _roleArr[n] = find<engine::display::Sprite>("_mer" + std::to_string(n));
        if (!_roleArr[n]) continue;
        _headArr[n] = find<BitmapEx>("_N_bitmap_headicon", _roleArr[n]);
        // Above the track.
        skin()->addChild(std::static_pointer_cast<engine::display::DisplayObject>(_roleArr[n]->shared_from_this()));
    }
    for (int32_t i = 0; i < MONSTERS; ++i) {
        _monArr[i] = find<BitmapEx>("_N_bitmap_mon" + std::to_string(i));
        // The layout's size is noted before a texture or auto-size can change it; showPic restores
        // it for monster pictures.
        if (_monArr[i]) mMonSize[i] = {_monArr[i]->width(), _monArr[i]->height()};
        _monBgArr[i] = find<BitmapEx>("_N_bitmap_monbg" + std::to_string(i));
    }
    // Added after the heroes, so the reward mark lies above them.
    if (_award) skin()->addChild(std::static_pointer_cast<engine::display::DisplayObject>(_award->shared_from_this()));
}

void VillageDunItem::setInfo(const Record& vo) {
    _vo = vo;
    // Before the skin exists refresh returns at once and the record just waits; onInitView draws
    // it later.
    refresh(false);
}

void VillageDunItem::fillPic() { refresh(true); }

void VillageDunItem::fill(BitmapEx* target, const std::string& path, std::string& shown) {
    // shown is the path last asked for on this target, and an equal path loads nothing. This keeps
    // repeated refreshes from loading the same picture again.
    if (!target || shown == path) return;
    shown = path;
    loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(target->shared_from_this()), path);
}

void VillageDunItem::refresh(bool pictures) {
    if (!skin() || !_vo) return;
    auto& mgr = *VillageMgr::getInstance();
    const auto& info = *_vo;
    const int32_t id = val(info.a_id);
    auto cfg = mgr.getDunCfg(id);
    // The name is written again only for another dungeon row.
    auto showName = [&] {
        // A null lock, from a first call or a freed row, differs from cfg and so writes the name.
        if (!cfg || cfg == mNameShown.lock()) return;
        mNameShown = cfg;
        putText(_name, std::to_string(cfg->id) + "." + cfg->name, ::common::Consts::Color::StarColor(cfg->quality));
    };
    const auto show = VillageMgr::dunShow(info, GameBase::TimeMgr::TimeMgr::getInstance()->serverTime());

    // A locked mine shows only its name and opening condition. It returns before addListener, so
    // it does not subscribe by itself.
    if (show.state == VillageMgr::DunState::Locked) {
        std::string& text = textBuffer();
        text.assign(OPENS_AT);
        // For a locked record c_end_time goes into the text as a plain number, not as a time.
        appendNumber(text, info.c_end_time);
        text += OPENS_AT_LEVEL;
        putText(_openDes, text);
        for (int32_t n = 1; n <= HEROES; ++n) setShown(_roleArr[n], false);
        for (int32_t i = 0; i < MONSTERS; ++i) {
            setShown(_monArr[i], false);
            setShown(_monBgArr[i], false);
        }
        showName();
        putText(_time, "");
        setShown(_award, false);
        setShown(_bg, false);
        if (pictures) OnCircleEffEnd2();
        return;
    }

    // Called on each refresh of an unlocked mine; it subscribes only once until remove.
    addListener();
    putText(_openDes, "");
    // Hidden by default, and shown again only in the Award case below.
    setShown(_award, false);
    showName();
    setShown(_bg, true);
    if (pictures && cfg) fill(_bg, BG_PATH + std::to_string(cfg->icon) + ".jpg", mBgShown);
    if (_time) _time->setColor(WHITE);

    double p = show.progress;
    switch (show.state) {
        case VillageMgr::DunState::Award:
            putText(_time, TAKE_AWARD, GREEN);
            setShown(_award, true);
            OnCircleEffEnd2();
            break;
        case VillageMgr::DunState::Paused:
            putText(_time, PAUSED, RED);
            OnCircleEffEnd2();
            break;
        case VillageMgr::DunState::Running: {
            // The countdown in a kept buffer, laid out only when it reads differently.
            std::string& left = textBuffer();
            left.clear();
            GameBase::TimeMgr::TimeUtil::appendTimeStr(left, info.c_end_time, 0, 0);
            putText(_time, left, WHITE);
            // Has to run before the effect is placed below, since PlayEffect sets only its height.
            PlayEffect();
            break;
        }
        default:
            putText(_time, SETTLING, WHITE);
            // Marks the reward waiting and asks the server, once per record (and after the back-off).
            controller::VillageCtrl::getInstance()->reqFinishedDun(*_vo);
            break;
    }
    // The effect moves with the progress at each refresh, a fixed distance ahead of the heroes'
    // point.
    if (_CircleEff2) _CircleEff2->setX(getX(p) + DIG_AHEAD);

    const auto& monsters = mgr.getMonArr(id);
    for (int32_t i = 0; i < SHOWN_MONSTERS; ++i) {
        // A mine with fewer monsters than places gives null for the rest, which then count as not
        // ahead.
        const auto* row = static_cast<size_t>(i) < monsters.size() ? monsters[i].get() : nullptr;
        // Positions are in tenths of the track: pos 5 lies at 0.5. At progress 0.4 that monster is
        // still ahead, at 0.5 it counts as reached because the comparison is strict.
        const bool ahead = row && p < row->pos / 10.0;
        if (pictures) {
            if (!ahead) continue;
            setShown(_monArr[i], true);
            showPic(i, row->icon, row->pos / 10.0);
            continue;
        }
        const bool shown = p != 1 && ahead;
        setShown(_monArr[i], shown);
        setShown(_monBgArr[i], shown);
    }

    auto heroes = YingLingNew::Start::model::YLStartManager::getInstance();
    const size_t crew = info.e_roles.size();
    for (int32_t n = 1; n <= HEROES; ++n) {
        auto* sprite = _roleArr[n];
        if (!sprite) continue;
        // Sprites beyond the crew are hidden, and crew members beyond HEROES have no sprite.
        if (static_cast<size_t>(n) > crew) {
            sprite->setVisible(false);
            continue;
        }
        sprite->setVisible(true);
        sprite->setY(BIG_MON_Y + HERO_RAISE);
        // Hero 1 stands one HERO_STEP behind the progress point, hero 2 two steps, and so on, in a
        // line.
        sprite->setX(getX(p) - HERO_STEP * n);
        if (!pictures) continue;
        const auto& role = info.e_roles[n - 1];
        auto hero = role ? heroes->getMercInitCfgVo(val(role->a_id)) : nullptr;
        fill(_headArr[n], HEAD_PATH + std::to_string(hero ? hero->resId : 0) + ".png", mHeadShown[n]);
    }
}

void VillageDunItem::showPic(int32_t index, int32_t icon, double position) {
    if (index < 0 || index >= MONSTERS) return;
    auto* pic = _monArr[index];
    auto* frame = _monBgArr[index];
    if (!pic) return;
    pic->setX(getX(position));
    std::string path;
    // Icons below FIRST_MONSTER_ICON name mark pictures directly; from there on the icon is a
    // monster id, looked up for its head and boss tag. Marks take their texture's size and have no
    // frame.
    if (icon < FIRST_MONSTER_ICON) {
        pic->setY(SMALL_Y);
        pic->setAutoSize(true);
        setShown(frame, false);
        path = icon == 0 ? std::string(MARK_ROLE) : MARK_PATH + std::to_string(icon) + ".png";
        // Icons 0 and 1 override the common height set above, so these lines must stay after it.
        if (icon == 1) pic->setY(MARK_ONE_Y);
        if (icon == 0) pic->setY(MARK_ROLE_Y);
    } else {
        // Turning auto-size off still fits the picture to its texture: back to the layout's size.
        pic->setAutoSize(false);
        pic->setWidth(mMonSize[index].first);
        pic->setHeight(mMonSize[index].second);
        if (frame) {
            frame->setAutoSize(true);
            frame->setVisible(true);
        }
        // An id without a monster gets head 0 and the ordinary frame.
        auto monster = GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonster(icon);
        path = MONSTER_PATH + std::to_string(monster ? monster->headId : 0) + ".png";
        const bool boss = monster && monster->bossTag >= 1;
        if (frame) {
            frame->autoSearchTexture(boss ? FRAME_BOSS : FRAME_MONSTER, ATLAS);
            // The fixed size is set after the texture is chosen, with auto-size on until then, so
            // that the frame ends up at the size for its kind.
            frame->setWidth(boss ? BOSS_FRAME : MONSTER_FRAME);
            frame->setHeight(boss ? BOSS_FRAME : MONSTER_FRAME);
        }
        pic->setY(boss ? BIG_MON_Y : SMALL_MON_Y);
        // The frame is placed relative to the picture, so the picture's x and y must be final by
        // now.
        if (frame) {
            frame->setX(pic->x() - FRAME_LEFT);
            frame->setY(pic->y() - FRAME_UP);
        }
    }
    fill(pic, path, mMonShown[index]);
}

void VillageDunItem::addListener() {
    // The flag and mBus go together: set here, both cleared in remove. Without the flag each
    // refresh would add another pair of listeners.
    if (_isListener) return;
    _isListener = true;
    mBus += GameDispatcher::addNotify(VillageInstance::VILLAGE_MAIN_CLOSE,
                                      runtime::Listener([this](::common::Events::ParamEvent*) { remove(); }));
    mBus += GameDispatcher::addNotify(VillageInstance::DUN_INFO_CHANGE,
                                      runtime::Listener([this](::common::Events::ParamEvent*) { fillPic(); }));
}

void VillageDunItem::remove() {
    // With the flag down, a later refresh of an unlocked mine can subscribe again.
    _isListener = false;
    mBus.clear();
    OnCircleEffEnd2();
}

void VillageDunItem::PlayEffect() {
    using ::common::Display::EffectMovie;
    // An effect already running is left alone, as the countdown refreshes come here again and
    // again and would restart it each time.
    if (_playing || !skin()) return;
    OnCircleEffEnd2();
    _CircleEff2 = std::make_shared<EffectMovie>();
    _CircleEff2->setFrameRate(DIG_FRAME_RATE);
    _CircleEff2->IsCenterPivot = true;
    _CircleEff2->setY(DIG_Y);
    _CircleEff2->setTouchable(false);
    skin()->addChild(_CircleEff2);
    // When the movie completes it is taken down and _playing falls, so the next refresh in the
    // running state starts a new one.
    mEffect += _CircleEff2->addEventListener(
        EffectMovie::EVENT_COMPLETE,
        engine::events::EventListener([this](engine::events::Event*) { OnCircleEffEnd2(); }));
    _CircleEff2->ResetAndPlay(DIG_EFFECT, DIG_SECONDS, true, 1);
    // Set last, because OnCircleEffEnd2 above lowers it.
    _playing = true;
}

void VillageDunItem::OnCircleEffEnd2() {
    _playing = false;
    endLoop(_CircleEff2, skin().get(), mEffect);
}

// True with no effect at all or once the current one has loaded.
bool VillageDunItem::settled() const { return !_CircleEff2 || _CircleEff2->IsLoaded(); }

void VillageDunItem::dispose() {
    // Comes before the base class's dispose, since ending the effect still uses the skin.
    remove();
    ModuleBaseView::dispose();
}

}  // namespace Module::village::view
