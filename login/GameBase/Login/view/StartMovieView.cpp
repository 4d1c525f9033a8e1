/*
 * Plays an opening movie from a sheet of frames, with story lines timed by frame number and a skip
 * label. playStartMovie loads the description, fileCallBack checks it and decodes the sheet, and
 * loadStartMovieComplete builds the picture, bars and texts; from then on each ENTER_FRAME
 * advances one frame. The last frame and the skip touch both lead to dispose, which tears
 * everything down and sends END. A failed load sends END through ioErrorHandler instead, so the
 * listener goes on either way.
 */
#include "login/GameBase/Login/view/StartMovieView.h"

#include <pugixml.hpp>

#include <cmath>
#include <sstream>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/SLOG.h"

using GameBase::Log::controller::SLOG;
#include "display/core/Engine.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/text/TextFormat.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::Login::view {

namespace {

using GameBase::LoadMgr::FileLoader;

constexpr uint32_t SKIP_COLOR = 0xDEC47E;

// Accepts the text only if the whole of it is a number: "12ab" as decimal stops after 2 of 4
// characters and fails. stoll throws on text without digits and on overflow, and both count as a
// failure.
bool parseNumber(const std::string& text, bool hex, long long& out) {
    if (text.empty()) return false;
    try {
        size_t used = 0;
        out = std::stoll(text, &used, hex ? 16 : 10);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    size_t start = 0;
    // Runs one step past the end so that the last part is stored too. Empty parts are kept: "a##b"
    // split at '#' gives "a", "", "b", and an empty text gives one empty part.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Texts and colours of a story line, paired by position.
void markup(const std::string& text, std::vector<std::string>& texts, std::vector<std::string>& colors) {
    // "#Hello#1xFF0000" splits into "", "Hello" and "1xFF0000"; the empty front is dropped,
    // "Hello" becomes a text and "FF0000" its colour. A word with an x in it, such as "Next",
    // stays a text, because "Ne" is not a number.
    std::vector<std::string> pieces = split(text, '#');
    if (!pieces.empty() && pieces.front().empty()) pieces.erase(pieces.begin());
    for (const std::string& piece : pieces) {
        if (piece.empty()) continue;
        std::vector<std::string> parts = split(piece, 'x');
        long long number = 0;
        if (parts.size() == 2 && parseNumber(parts[0], false, number) && parseNumber(parts[1], true, number)) {
            colors.push_back(parts[1]);
        } else {
            texts.push_back(piece);
        }
    }
}

std::string numberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A missing language entry must not stop the movie, so a throwing lookup gives an empty text.
std::string storyText(int32_t id) {
    try {
        return Config::LanguageConfig::Get(id);
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace

StartMovieView::StartMovieView() = default;

StartMovieView::~StartMovieView() = default;

// Joins each text with the colour at the same index. Texts beyond the last colour are left out, so
// a line without any colour gives empty bold text.
std::string StartMovieView::transFormToHtmlText(const std::string& line, double size) {
    std::vector<std::string> texts, colors;
    markup(line, texts, colors);
    std::string result;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i >= colors.size()) continue;
        result += "<font color='#" + colors[i] + "' size='" + numberText(size) + "'>" + texts[i] + "</font>";
    }
    return "<b>" + result + "</b>";
}

// Builds the line for a field that has one colour: the paired texts are joined and the first
// colour serves for the whole line. Without a pair it returns false and leaves color untouched, so
// the caller has to set a default.
bool StartMovieView::plainLine(const std::string& line, std::string& shown, uint32_t& color) {
    std::vector<std::string> texts, colors;
    markup(line, texts, colors);
    shown.clear();
    size_t count = std::min(texts.size(), colors.size());
    for (size_t i = 0; i < count; ++i) shown += texts[i];
    if (count == 0) return false;
    long long value = 0;
    color = parseNumber(colors[0], true, value) ? static_cast<uint32_t>(value & 0xFFFFFF) : 0xFFFFFF;
    return true;
}

void StartMovieView::playStartMovie() {
    auto loader = FileLoader::getInstance();
    // The loader reports an unreadable file without calling back: the story
    // hears it on the loader and ends as for a movie it cannot decode.
    mSubs += loader->addEventListener(FileLoader::LOAD_ERROR, runtime::Listener(mLife.bind([this](runtime::Event* e) {
        // The event carries either the url itself or an object with a url. The loader is shared,
        // so failures of other files are let through.
        auto* p = dynamic_cast<common::Events::ParamEvent*>(e);
        std::string url = p ? (p->param.isString() ? p->param.toString() : p->param.get("url").toString()) : "";
        if (url.find(MOVIE) != std::string::npos) ioErrorHandler("cannot read " + url);
    })));
    try {
        // Called after the listener is in place, so that an error reported during the call is
        // heard as well; a thrown one is caught below.
        loader->load(MOVIE, FileLoader::Callback(mLife.bind([this](const runtime::Value& c) { fileCallBack(c); })), 2,
                     false);
    } catch (const std::exception& e) {
        ioErrorHandler(e.what());
    }
}

void StartMovieView::fileCallBack(const runtime::Value& content) {
    // The load has ended, so the error listener goes; otherwise a later failure for the same file
    // could end a running movie.
    mSubs.clear();
    auto bytes = content.isObject() ? content.as<runtime::ByteArray>() : nullptr;
    if (!bytes) return ioErrorHandler("no bytes");
    pugi::xml_document doc;
    const auto& data = bytes->data();
    if (!doc.load_buffer(data.data(), data.size(), pugi::parse_default & ~pugi::parse_doctype))
        return ioErrorHandler("not a movie description");
    pugi::xml_node movie = doc.child("movie");
    _frameWidth = movie.attribute("width").as_int();
    _frameHeight = movie.attribute("height").as_int();
    // A description without columns is a single column of frames. A missing frame count reads as 0
    // and is refused below.
    _columns = movie.attribute("columns").as_int(1);
    _totalFrame = movie.attribute("frames").as_int();
    std::string sheet = movie.attribute("sheet").value();
    // These values later size the bitmap and divide the frame index, so they are checked before
    // use: a column count of 0 would divide by zero in showFrame. The sheet name is appended to
    // the movie's folder and may not contain "..".
    if (!runtime::BitmapData::validSize(_frameWidth, _frameHeight) || _columns < 1 || _totalFrame < 1 ||
        _totalFrame > MAX_FRAMES || sheet.empty() || sheet.find("..") != std::string::npos)
        return ioErrorHandler("movie description out of range");
    try {
        std::string dir = std::string(MOVIE).substr(0, std::string(MOVIE).rfind('/') + 1);
        auto sheetBytes = FileLoader::getInstance()->readFile(dir + sheet);
        const auto& raw = sheetBytes->data();
        auto decoded = runtime::ImageCodec::decode(raw.data(), raw.size());
        if (!decoded) return ioErrorHandler(decoded.error);
        // Rounds up: 10 frames in 4 columns need (10 + 3) / 4 = 3 rows.
        int32_t rows = (_totalFrame + _columns - 1) / _columns;
        // The sheet has to hold the full grid, so that showFrame never reads beyond it. The
        // products are taken in 64 bits because large counts and sizes could overflow 32.
        if (decoded.bitmap->width() < static_cast<int64_t>(_columns) * _frameWidth ||
            decoded.bitmap->height() < static_cast<int64_t>(rows) * _frameHeight)
            return ioErrorHandler("frames outside the sheet");
        _sheet = decoded.bitmap;
    } catch (const std::exception& e) {
        return ioErrorHandler(e.what());
    }
    loadStartMovieComplete();
}

// Sends the same END as a finished movie, so a missing or broken movie does not hold up whoever
// waits for it.
void StartMovieView::ioErrorHandler(const std::string& why) {
    SLOG::INFO("########Can't Load startmovie.swf!" + why);
    mSubs.clear();
    common::Events::GameDispatcher::sendNotify(END);
}

// Lays everything out from the stage size. On a 720 by 1440 stage the font is 36, the upper bar 72
// high and the lower bar 216 high, starting at 1224; the story field begins at 1238 and is 706
// wide. The bars and texts are added after the movie, so that they come above it in the display
// list.
void StartMovieView::loadStartMovieComplete() {
    auto* engine = engine::core::Engine::current();
    if (engine) engine->stop(false);
    initCfgData();
    if (engine && engine->nativeStage()) {
        mSubs += engine->nativeStage()->addEventListener(
            runtime::Event::ENTER_FRAME, runtime::Listener(mLife.bind([this](runtime::Event*) { enterFrameHanler(); })));
        _actWidth = engine->nativeStage()->stageWidth();
        _actHeight = engine->nativeStage()->stageHeight();
    }
    _frameData = std::make_shared<runtime::BitmapData>(_frameWidth, _frameHeight, true, 0);
    _movie = std::make_shared<runtime::Bitmap>(_frameData);
    _currentFrame = 1;
    _playing = true;
    showFrame(_currentFrame);
    addChild(_movie);
    int32_t w = _frameWidth, h = _frameHeight;
    const int32_t W = _actWidth, H = _actHeight;
    _fontSize = W * 0.05;
    // The larger ratio is taken so that the movie covers the stage: 720 / 640 = 1.125 and 1440 /
    // 960 = 1.5 give 1.5. The height gets another 0.1 below, here 1.6.
    double scale = std::max(W / 640.0, H / 960.0);
    int32_t T = static_cast<int32_t>(W * 0.1);
    _movie->setScaleX(w * scale / w);
    _movie->setScaleY((h * scale + h * 0.1) / h);
    _movie->setY(T);
    _bpBgup = createBitmap(W, T, 0, 0);
    int32_t B = static_cast<int32_t>(H * 0.15);
    _bpBgDown = createBitmap(W, B, 0, H - B);
    int32_t M = static_cast<int32_t>(W * 0.02);
    addTextFieldStory(W - M, B, M, static_cast<int32_t>(H - B + M));
    // Shows the line stored for frame 0, if there is one. It needs both the table and the story
    // field, so it comes after initCfgData and addTextFieldStory.
    setTextStroyByFrame(0);
    addTextFieldSkip();
    // The field sizes itself to its text, so its width is known only after addTextFieldSkip has
    // set font and text.
    _tfSkip->setX(W - _tfSkip->boxWidth());
    _tfSkip->setY(T * 0.2);
}

// Fills two maps: id to row, and frame to id for the lookup while playing. A table that cannot be
// read or parsed is only logged, and the movie then plays without story lines.
void StartMovieView::initCfgData() {
    if (!_dicCfg.empty()) return;
    try {
        auto bytes = FileLoader::getInstance()->readFile(Config::ConfigManager::CONFIG_DATA_PATH + TABLE);
        const auto& data = bytes->data();
        pugi::xml_document doc;
        if (!doc.load_buffer(data.data(), data.size(), pugi::parse_default & ~pugi::parse_doctype)) {
            SLOG::INFO(std::string(TABLE) + " is not well-formed");
            return;
        }
        for (pugi::xml_node row : doc.document_element().children()) {
            if (row.type() != pugi::node_element) continue;
            // A missing number reads as 0, so a row without a frame belongs to the line shown at
            // the start. A repeated id replaces the earlier row.
            StartMovieCfg cfg{row.attribute("id").as_int(), row.attribute("type").as_int(),
                              row.attribute("frame").as_int(), row.attribute("text").value()};
            _dicCfg[cfg.id] = cfg;
        }
    } catch (const std::exception& e) {
        SLOG::INFO(std::string(TABLE) + " not read: " + e.what());
    }
    for (const auto& [id, cfg] : _dicCfg) _dicFrame[cfg.frame] = id;
}

// Sets the story line of the frame on show, then moves on. With 3 frames, frame 1 is drawn at the
// start, two ticks draw 2 and 3, and the third tick disposes, so the last frame stays for a full
// tick.
void StartMovieView::enterFrameHanler() {
    if (!_playing) return;
    setTextStroyByFrame(_currentFrame);
    if (_currentFrame >= _totalFrame) return dispose();
    showFrame(++_currentFrame);
}

void StartMovieView::showFrame(int32_t frame) {
    if (!_sheet || !_frameData) return;
    // Frames count from 1, cells from 0, row by row: with 4 columns frame 6 is index 5, so column
    // 1 and row 1, and the source starts one frame width and one frame height into the sheet.
    int32_t index = frame - 1;
    runtime::Rectangle source((index % _columns) * _frameWidth, (index / _columns) * _frameHeight, _frameWidth,
                              _frameHeight);
    _frameData->copyPixels(*_sheet, source, runtime::Point(0, 0));
}

void StartMovieView::setTextStroyByFrame(int32_t frame) {
    // Most calls may find no entry; the previous line then stays until a frame with its own line
    // comes.
    auto id = _dicFrame.find(frame);
    if (id == _dicFrame.end() || !_tfStory) return;
    auto cfg = _dicCfg.find(id->second);
    if (cfg == _dicCfg.end()) return;
    _storyHtml = transFormToHtmlText(cfg->second.text, _fontSize);
    std::string line;
    uint32_t color = 0xFFFFFF;
    // A row without a text and colour pair clears the field, which is how a line can be ended.
    if (!plainLine(cfg->second.text, line, color)) line.clear();
    runtime::TextFormat format("Verdana", _fontSize, color, true);
    _tfStory->setDefaultTextFormat(format);
    _tfStory->setText(line);
}

void StartMovieView::addTextFieldStory(int32_t width, int32_t height, double x, double y) {
    _tfStory = std::make_shared<runtime::TextField>();
    _tfStory->setMultiline(true);
    _tfStory->setWordWrap(true);
    _tfStory->setWidth(width);
    _tfStory->setHeight(height);
    _tfStory->setX(x);
    _tfStory->setY(y);
    addChild(_tfStory);
}

void StartMovieView::addTextFieldSkip() {
    _tfSkip = std::make_shared<runtime::TextField>();
    _tfSkip->setBackground(true);
    _tfSkip->setBackgroundColor(0x000000);
    _tfSkip->setAutoSize("center");
    _tfSkip->setDefaultTextFormat(runtime::TextFormat("Verdana", _fontSize, SKIP_COLOR, true, false, true));
    _tfSkip->setText(storyText(SKIP_TEXT));
    mSubs += _tfSkip->addEventListener(runtime::TouchEvent::TOUCH_END, runtime::Listener(mLife.bind([this](runtime::Event*) {
        skipTouchEndHandler();
    })));
    addChild(_tfSkip);
}

void StartMovieView::skipTouchEndHandler() { dispose(); }

std::shared_ptr<runtime::Bitmap> StartMovieView::createBitmap(int32_t width, int32_t height, double x, double y) {
    // Sides are raised to at least 1, as a stage size of 0 would otherwise ask for an empty
    // bitmap.
    auto pixels = std::make_shared<runtime::BitmapData>(std::max(width, 1), std::max(height, 1), false, 0xFF000000);
    auto bitmap = std::make_shared<runtime::Bitmap>(pixels, "auto", false);
    bitmap->setX(x);
    bitmap->setY(y);
    addChild(bitmap);
    return bitmap;
}

void StartMovieView::dispose() {
    removeMovie();
    removeStoryComponents();
}

// _playing goes first, so that a late frame event returns before it reaches the released bitmaps.
// Clearing _dicCfg also lets initCfgData read the table again.
void StartMovieView::removeMovie() {
    _playing = false;
    if (_movie) {
        removeChild(_movie);
        _movie.reset();
    }
    _frameData.reset();
    _sheet.reset();
    _dicFrame.clear();
    _dicCfg.clear();
}

void StartMovieView::removeStoryComponents() {
    for (auto* bar : {&_bpBgup, &_bpBgDown}) {
        if (!*bar) continue;
        removeChild(*bar);
        // Each bar has pixels of its own from createBitmap, so they can be released here.
        if ((*bar)->bitmapData()) (*bar)->bitmapData()->dispose();
        bar->reset();
    }
    if (_tfStory) {
        removeChild(_tfStory);
        _tfStory.reset();
    }
    // The skip label marks a movie that has not yet ended: a second dispose returns here, so END
    // goes out once. Clearing mSubs drops the frame and touch listeners, and END is sent last,
    // when the view is already torn down.
    if (!_tfSkip) return;
    removeChild(_tfSkip);
    mSubs.clear();
    _tfSkip.reset();
    common::Events::GameDispatcher::sendNotify(END);
}

}  // namespace GameBase::Login::view
