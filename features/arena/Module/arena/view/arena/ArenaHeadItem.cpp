/*
 * Shows one rival's row and sends the challenge for it. The row given to the constructor is only
 * stored; onInitView binds the children, records the portrait's designed box and then calls
 * update, which later also refills the cell for another rival. Portraits arrive asynchronously, so
 * showPortrait remembers the last path asked for and its callback compares against it. The load
 * callbacks are bound to mLoads, which is cleared on disposal.
 */
#include "features/arena/Module/arena/view/arena/ArenaHeadItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/arena/view/ArenaPage.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "net/Socket/arena/SCMD5101Node.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::arena::view::arena {

using model::val;

ArenaHeadItem::ArenaHeadItem(std::shared_ptr<Socket::arena::SCMD5101Node> info) : m_info(std::move(info)) {
    _atlasName = ArenaPage::ATLAS;
    setUiRPath(LAYOUT);
}

ArenaHeadItem::~ArenaHeadItem() { mLoads.clear(); }

void ArenaHeadItem::onInitView() {
    m_serverID_txt = t("_N_label_serverid");
    m_name_txt = t("_N_label_name");
    m_rank_txt = t("_N_label_rank");
    m_lv_txt = t("_N_label_monster_lv");
    m_head_icon = find<common::uiComponents::BitmapEx>("_N_fighthead");
    m_career_icon = c("_N_canvas_car");
    m_challenge_btn = b("_N_btn_challenge");
    // The box must be recorded before update runs, because a loaded portrait moves the icon;
    // measuring later would let the offsets build up from one rival to the next.
    if (m_head_icon) {
        m_head_w = static_cast<int32_t>(m_head_icon->width());
        m_head_h = static_cast<int32_t>(m_head_icon->height());
        m_head_x = static_cast<int32_t>(m_head_icon->x());
        m_head_y = static_cast<int32_t>(m_head_icon->y());
    }
    update(m_info);
    if (m_challenge_btn) bindTouchEvent("_N_btn_challenge", [this] { challenge(); });
}

void ArenaHeadItem::update(std::shared_ptr<Socket::arena::SCMD5101Node> info) {
    // The row is stored even while there is no skin, so the update made from onInitView shows the
    // latest one.
    m_info = std::move(info);
    if (!m_info || !skin()) return;
    using Config::LanguageConfig;
    if (m_serverID_txt)
        m_serverID_txt->setText(std::to_string(val(m_info->g_serverID)) + LanguageConfig::Get(TEXT_SERVER));
    if (m_name_txt) m_name_txt->setText(m_info->c_playerName.value_or(""));
    if (m_rank_txt) m_rank_txt->setText(LanguageConfig::Get(TEXT_RANK) + std::to_string(val(m_info->a_rank)));
    if (m_lv_txt) m_lv_txt->setText("lv." + std::to_string(val(m_info->f_level)));
    auto hero = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(val(m_info->d_ylCfgID));
    // A rival whose hero is unknown keeps the portrait and career shown before.
    if (!hero) return;
    showPortrait(PORTRAIT_PATH + std::to_string(hero->resId) + ".png");
    const auto& careers = common::Consts::Global::CAREER_ICON();
    // The career is used as an index, so it is checked against both ends of the table, and the
    // entry itself may be empty. In each of these cases the previous icon style stays.
    if (m_career_icon && hero->career >= 0 && static_cast<size_t>(hero->career) < careers.size() &&
        careers[hero->career])
        m_career_icon->setStyle(*careers[hero->career]);
}

void ArenaHeadItem::showPortrait(const std::string& path) {
    if (!m_head_icon) return;
    mPortraitPath = path;
    // The path is captured by value, so each callback knows which picture it asked for. If A and
    // then B are requested and A arrives last, A no longer equals mPortraitPath and B stays on
    // screen.
    loadOnceTextures({path}, mLoads.bind([this, path] {
        // Every arrival takes its picture, which the view gives back once; only the
        // last one asked for shows.
        auto picture = texture(path);
        if (!m_head_icon || path != mPortraitPath) return;
        m_head_icon->setTexture(std::move(picture));
        // Aligns the picture to the right and bottom edges of the designed box, using the icon's
        // size after the texture is set. With a box at x 10 and 100 wide, an icon now 80 wide goes
        // to 10 + 100 - 80 = 30, and its right edge stays at 110.
        m_head_icon->setX(m_head_x + m_head_w - m_head_icon->width());
        m_head_icon->setY(m_head_y + m_head_h - m_head_icon->height());
    }));
}

void ArenaHeadItem::challenge() {
    // The rival is named to the server by rank, taken from the row shown at the moment of the
    // touch.
    if (m_info) controller::ArenaCtl::instance()->reqChallenge(val(m_info->a_rank), false);
}

void ArenaHeadItem::dispose() {
    // Pending portrait callbacks are dropped before the row and the view are torn down.
    mLoads.clear();
    m_info.reset();
    ModuleBaseView::dispose();
}

}  // namespace Module::arena::view::arena
