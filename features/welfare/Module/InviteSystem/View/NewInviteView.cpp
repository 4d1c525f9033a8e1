/*
 * Drives the invitation page from three sources: the tier rows read from the model, the server's
 * invitation record, and gift pack contents that are cached or requested on demand. The layout
 * step collects the elements into bundles by tier and slot, then draws the record and adds the
 * listeners. stateChange draws all tiers and ends in comeBack, which finds the selected tier's
 * pack and passes it to updateList or asks for it. Touching a tier box changes the selection and
 * goes through comeBack too. Claims and sharing go out through the request object, and the reward
 * pop-up is opened by a notice.
 */
#include "features/welfare/Module/InviteSystem/View/NewInviteView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/InviteSystem/View/InviteTouch.h"
#include "features/welfare/Module/InviteSystem/message/InviteMessage.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::InviteSystem::View {

using Config::LanguageConfig;
using Module::Welfare::module::wireValue;

namespace {
// Event name on which the page draws the selected pack again.
constexpr const char* TEXTURE_REFILL = "texture_refill";
// The order matters: a box's place here is its index in _listLB and _xmlList and the value of
// _order.
constexpr const char* TIER_BOXES[] = {"item_1", "item_2", "item_3", "item_4"};
constexpr const char* SLOT_BOXES[] = {"item2_1", "item2_2", "item2_3", "item2_4"};

// The layout may lack elements, so this helper and the next accept null and do nothing.
void tierShow(engine::display::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}
void tierText(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}
}  // namespace

NewInviteView::NewInviteView() {
    setKey(GameBase::WindowMgr::model::PopKey::INVITE_MAIN_VIEW);
    setUiRPath(LAYOUT);
    _canSplit = true;
    hasReturnBtn = true;
    _atlasName = ATLAS;
}

// The listeners capture this and must end before the page does.
NewInviteView::~NewInviteView() {
    mTouches.clear();
    mRefill.cancel();
}

void NewInviteView::onInitView() {
    auto* root = skin().get();
    _txtNum1 = t("_N_text_num_1");
    _txtNum2 = t("_N_text_num_2");
    _inviteTxt2 = t("inviteTxt2");
    _libao = t("_N_label_boxname");
    _recive = b("_N_btn_receive");
    if (auto* tip = dynamic_cast<engine::display::DisplayObjectContainer*>(q("tip"))) _numTxt = t("numTxt", tip);
    // Read before stateChange runs, which pairs row k with box k.
    _xmlList = Model::InviteModel::readTiers();
    _listLB.clear();
    for (const char* name : TIER_BOXES) {
        TierBundle tier;
        tier.box = dynamic_cast<engine::display::DisplayObjectContainer*>(q(name));
        if (tier.box) {
            tier.iconBmp = q("_N_bitmap_icon", tier.box);
            tier.borderCvs = c("_N_canvas_tab", tier.box);
            tier.yqTxt = t("_N_label_yq_1", tier.box);
            tier.yqnumTxt = t("_N_label_yq_num", tier.box);
            tier.yqrenTxt = t("_N_label_yq_3", tier.box);
            tier.getBtn = b("_N_btn_get", tier.box);
            tier.gotTxt = t("_N_label_receive", tier.box);
            tier.choose = q("_N_canvas_choose", tier.box);
        }
        tierShow(tier.choose, false);
        // Pushed even when the box was not found: its members are then null, and the later tiers
        // keep their index.
        _listLB.push_back(tier);
    }
    // The selection outlives a rebuilt layout, so its mark is put back after all marks were
    // hidden.
    if (_order >= 0 && _order < static_cast<int32_t>(_listLB.size())) tierShow(_listLB[_order].choose, true);
    _listJP.clear();
    for (const char* name : SLOT_BOXES) {
        SlotBundle slot;
        slot.box = dynamic_cast<engine::display::DisplayObjectContainer*>(q(name));
        if (slot.box) {
            slot.iconBmp = q("_N_bitmap_icon", slot.box);
            slot.borderCvs = c("_N_canvas_tab", slot.box);
            slot.bgCvs = c("_N_canvas_numbg", slot.box);
            slot.jyCvs = c("_N_canvas_jy", slot.box);
            slot.numTxt = t("_N_label_num", slot.box);
        }
        _listJP.push_back(slot);
    }
    // The channel only decides the button's caption; the touch handler is the same for all
    // channels.
    const int32_t channel = GameBase::platform::PlatformSDK::PLATFORM_NAME;
    GameBase::Log::controller::SLOG::INFO(std::to_string(channel));
    _shareBtn = root ? dynamic_cast<common::uiComponents::Scale9Button*>(root->getChildByName("duanxinBtn")) : nullptr;
    if (_shareBtn)
        _shareBtn->setText(LanguageConfig::Get(channel == request::InviteRequest::CHANNEL_FACEBOOK ? TEXT_SHARE_FACEBOOK
                                                                                                   : TEXT_SHARE));
    // Runs after the bundles are filled, since it writes through them. It may already add claim
    // button listeners to mTouches, which addEvent then extends.
    stateChange();
    addEvent();
}

void NewInviteView::addEvent() {
    // The handler receives the touched box and passes on its name, which item_TouchHandler matches
    // against TIER_BOXES.
    for (const auto& tier : _listLB)
        mTouches +=
            onTouchEnded(tier.box, [this](engine::display::DisplayObject& box) { item_TouchHandler(box.name()); });
    if (_shareBtn) mTouches += onTouchEnded(_shareBtn, [this](engine::display::DisplayObject&) { xinBtn(); });
    mTouches += onTouchEnded(_recive, [this](engine::display::DisplayObject&) { btnReceive(); });
    mRefill = addEventListener(TEXTURE_REFILL, engine::events::EventListener([this] { comeBack(); }));
}

void NewInviteView::fillIcon(engine::display::DisplayObject* icon, common::uiComponents::Canvas* frame,
                             int32_t itemId) {
    // An item without configuration leaves both the frame and the icon as they were.
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(itemId);
    if (!cfg) return;
    if (frame) frame->setStyle(::common::Consts::Color::StarFightTab(cfg->quality));
    // The loader takes a shared pointer while the bundles hold raw ones, so the element's own
    // ownership is used to make it.
    if (icon)
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(icon->shared_from_this()),
                          cfg->IconPath());
}

// Draws the four tiers, the texts and the pack from the current record. Without a record or a
// layout it changes nothing, so it may be called at any time.
void NewInviteView::stateChange() {
    auto record = Model::InviteModel::GetInstance()->awardData;
    if (!record || !layoutBuilt()) return;
    const int32_t states[TIERS] = {wireValue(record->e_inviteAwardState), wireValue(record->f_inviteAwardState),
                                   wireValue(record->g_inviteAwardState), wireValue(record->h_inviteAwardState)};
    // Stops at the shortest of boxes, rows and states, so a short configuration leaves the
    // remaining boxes untouched.
    for (size_t k = 0; k < _listLB.size() && k < _xmlList.size() && k < TIERS; ++k) {
        const auto& row = _xmlList[k];
        auto& tier = _listLB[k];
        auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(row.itemid);
        fillIcon(tier.iconBmp, tier.borderCvs, row.itemid);
        switch (states[k]) {
            case CLAIMABLE:
                tierShow(tier.getBtn, true);
                if (tier.getBtn) {
                    // The name carries the row id to onTouch, which has only the button to go by.
                    // It is set on each pass, so it follows the current row.
                    tier.getBtn->setName(std::to_string(row.id));
                    // One listener per button for the page's life.
                    if (mClaimButtons.insert(tier.getBtn).second)
                        mTouches += onTouchEnded(tier.getBtn,
                                                 [this](engine::display::DisplayObject& button) { onTouch(button); });
                }
                tierShow(tier.gotTxt, false);
                tierShow(tier.yqrenTxt, false);
                tierShow(tier.yqnumTxt, false);
                tierShow(tier.yqTxt, false);
                break;
            case CLAIMED:
                tierShow(tier.gotTxt, true);
                tierShow(tier.getBtn, false);
                tierShow(tier.yqrenTxt, false);
                tierShow(tier.yqnumTxt, false);
                tierShow(tier.yqTxt, false);
                break;
            case IN_PROGRESS: {
                // The header follows what the count texts showed before this evaluation.
                const bool previousHidden = k == 0 || !_listLB[k - 1].yqnumTxt || !_listLB[k - 1].yqnumTxt->visible();
                // Must be read before the count text is made visible further down, or it would be
                // true on every pass.
                const bool ownShown = tier.yqnumTxt && tier.yqnumTxt->visible();
                if (previousHidden && ownShown) {
                    tierText(_txtNum1, row.invite_count);
                    if (cfg && _libao) {
                        _libao->setText(cfg->name);
                        _libao->setColor(::common::Consts::Color::StarColor(cfg->quality));
                    }
                }
                tierText(tier.yqnumTxt, row.invite_count);
                tierShow(tier.yqrenTxt, true);
                tierShow(tier.yqnumTxt, true);
                tierShow(tier.yqTxt, true);
                tierShow(tier.gotTxt, false);
                tierShow(tier.getBtn, false);
                break;
            }
            // A state outside 1 to 3 shows neither count, button nor claimed mark.
            default:
                tierShow(tier.gotTxt, false);
                tierShow(tier.getBtn, false);
                tierShow(tier.yqrenTxt, false);
                tierShow(tier.yqnumTxt, false);
                tierShow(tier.yqTxt, false);
                break;
        }
    }
    tierText(_txtNum2, std::to_string(wireValue(record->d_need_num)));
    tierText(_inviteTxt2, record->a_InviteCode.value_or(""));
    const size_t waiting = record->k_awardList.size();
    tierText(_numTxt, std::to_string(waiting));
    // The receive button appears only when at least one invited player's reward waits; the count
    // beside it is written even when it is 0.
    tierShow(_recive, waiting >= 1);
    // The rows are drawn now, so the selected tier's pack follows.
    comeBack();
}

// "item_3" gives _order 2. A name that is not in the list keeps the old selection, whose mark is
// hidden and shown again.
void NewInviteView::item_TouchHandler(const std::string& name) {
    for (int32_t i = 0; i < TIERS; ++i)
        if (name == TIER_BOXES[i]) _order = i;
    for (const auto& tier : _listLB) tierShow(tier.choose, false);
    if (_order < static_cast<int32_t>(_listLB.size())) tierShow(_listLB[_order].choose, true);
    comeBack();
}

// The pointer leads into _xmlList, so it holds only until that list is read again; use it at once
// and do not store it.
const Model::InviteTierVo* NewInviteView::selectedRow() const {
    return _order >= 0 && _order < static_cast<int32_t>(_xmlList.size()) ? &_xmlList[_order] : nullptr;
}

void NewInviteView::comeBack() {
    const auto* row = selectedRow();
    if (!row) return;
    // Cached contents are drawn at once. Otherwise the pack is requested, and the slots keep their
    // present contents until updateList gets an answer.
    if (auto cached = Controller::InviteController::GetInstance()->libao(row->itemid)) {
        updateList(cached);
        return;
    }
    Module::Item::Main::ItemController::getInstance()->request_bagInfo(row->itemid,
                                                                       Module::Item::Main::ItemController::TAOQINGDATA);
}

// The item id in the answer is checked before any slot is hidden, so a late answer for another
// tier leaves the present pack alone. A null message or a missing row empties the slots.
void NewInviteView::updateList(const std::shared_ptr<Socket::itemCmd::SCMD1298>& message) {
    const auto* row = selectedRow();
    // An answer for a tier no longer selected would show the wrong pack.
    if (message && row && wireValue(message->c_cfg) != row->itemid) return;
    for (const auto& slot : _listJP) tierShow(slot.box, false);
    if (!message || !row) return;
    // Four slots are there, so entries beyond the slot count are not drawn.
    for (size_t i = 0; i < message->a_list.size() && i < _listJP.size(); ++i) {
        const auto& entry = message->a_list[i];
        const auto& slot = _listJP[i];
        // A null entry leaves its slot hidden; later entries keep their own positions and do not
        // move up.
        if (!entry) continue;
        tierShow(slot.box, true);
        const int32_t cfgId = wireValue(entry->b_cfg);
        fillIcon(slot.iconBmp, slot.borderCvs, cfgId);
        // The pack's amount times the number of packs in the tier: 5 per pack and an item_count of
        // 3 show "15". The 64-bit product keeps large amounts from overflowing 32 bits.
        tierText(slot.numTxt, std::to_string(int64_t(entry->c_num) * row->item_count));
        bool hero = false;
        if (wireValue(entry->a_type) == HERO_PRIZE) {
            auto def = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(cfgId);
            // Type 2 alone is not enough for the jyCvs mark; the id must also have a definition
            // with a rank above 0.
            hero = def && def->rank > 0;
        }
        tierShow(slot.jyCvs, hero);
    }
}

void NewInviteView::onTouch(engine::display::DisplayObject& button) {
    int32_t order = 0;
    try {
        // stoi throws on a name without a leading number and on one too large for int. Both end
        // here without a request. A button named "3" sends order 3.
        order = std::stoi(button.name());
    } catch (const std::exception&) {
        return;
    }
    request::InviteRequest::getInstance()->lingQuReq(CLAIM_TIER, Config::AccountInfo::id, order);
}

void NewInviteView::btnReceive() {
    ::common::Events::GameDispatcher::sendNotify(message::InviteMessage::showLingQuWin);
}

void NewInviteView::xinBtn() { request::InviteRequest::getInstance()->webInvite(); }

}  // namespace Module::InviteSystem::View
