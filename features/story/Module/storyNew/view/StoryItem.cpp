#include "features/story/Module/storyNew/view/StoryItem.h"

#include <utility>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/story/Module/storyNew/model/StoryChat.h"
#include "features/story/Module/storyNew/model/StoryMgr.h"
#include "features/story/Module/storyNew/model/StorySrc.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::storyNew::view {

using GameBase::Log::controller::SLOG;
using model::StoryMgr;
using model::StorySrc;

namespace {
// A full-width number sign: shows like "#" but never splits a ColorTxt run.
constexpr const char* kPlainHash = "\xEF\xBC\x83";

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

StoryItem::StoryItem(const Parts& parts, std::shared_ptr<model::StoryChat> vo) : mParts(parts), _vo(std::move(vo)) {
    _atlasName = UI_ATLAS;
    setUiRPath(mParts.layout);
}

StoryItem::~StoryItem() = default;

void StoryItem::onInitView() {
    _itemPic = find<common::uiComponents::BitmapEx>(mParts.picture);
    _tab = find<common::uiComponents::Canvas>(mParts.frame);
    auto wrap = [](engine::text::TextField* label) -> std::shared_ptr<common::Consts::ColorTxt> {
        if (!label || !label->parent()) return nullptr;
        const double width = label->width();
        auto text = common::Consts::ColorTxt::create(label, TEXT_GAP);
        // Lines wrap inside the label's box.
        if (width > 0) text->_maxWidth = width;
        return text;
    };
    _name = wrap(find<engine::text::TextField>(mParts.name));
    _des = wrap(find<engine::text::TextField>(mParts.text));
    setInfo(_vo);
}

std::string StoryItem::plainNickname(const std::string& nickname) { return replaceAll(nickname, "#", kPlainHash); }

std::string StoryItem::withNickname(const std::string& text) {
    return replaceAll(text, NICKNAME_MARK, plainNickname(Config::AccountInfo::nickName));
}

void StoryItem::setInfo(const std::shared_ptr<model::StoryChat>& chat) {
    _vo = chat;
    if (!skin() || !chat) return;
    auto speaker = StoryMgr::getInstance()->getSrc(chat->src_id);
    if (!speaker) {
        mNameText = std::to_string(chat->id);
        mDesText = chat->content + Config::LanguageConfig::Get(mParts.missingSpeaker) + std::to_string(chat->src_id) +
                   MISSING_MARK;
        mHeadPath.clear();
    } else {
        int32_t star = 0;
        if (speaker->type == StorySrc::TYPE_HERO) {
            auto heroes = YingLingNew::Start::model::YLStartManager::getInstance();
            std::shared_ptr<YingLingNew::Start::model::vo::MercInitCfgVo> hero;
            if (speaker->id == StorySrc::ID_PLAYER) hero = heroes->getMercInitCfgVo(Config::AccountInfo::creat_cfg);
            if (!hero) hero = heroes->getMercInitCfgVo(speaker->cfg);
            if (hero) {
                star = hero->star;
                mHeadPath = HERO_HEAD_DIR + std::to_string(hero->resId) + ".png";
            }
        } else if (auto monster = GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonster(speaker->cfg)) {
            star = monster->starLev;
            mHeadPath = MONSTER_HEAD_DIR + std::to_string(monster->headId) + ".png";
        }
        // Without a hero or monster row the line keeps its name and text but shows no head.
        if (mHeadPath.empty())
            SLOG::WARN("story speaker " + std::to_string(speaker->id) + " has no hero or monster row for " +
                       std::to_string(speaker->cfg));
        else
            mFrameStyle = common::Consts::Color::StarHeadTab(star);
        mNameText = withNickname(speaker->name);
        mDesText = withNickname(chat->content);
    }
    if (_tab && !mFrameStyle.empty()) _tab->setStyle(mFrameStyle);
    if (_itemPic && !mHeadPath.empty())
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_itemPic->shared_from_this()),
                          mHeadPath);
    if (_name) _name->setTxt(mNameText);
    if (_des) _des->setTxt(mDesText);
}

void StoryItem::dispose() {
    releaseSingleFillTextures();
    ModuleBaseView::dispose();
}

}  // namespace Module::storyNew::view
