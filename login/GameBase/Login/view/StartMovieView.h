#pragma once
// The opening story on the native display list, over the stopped display
// engine: the movie between two black bars, the story line of the frame under
// it and a skip label. It ends at the last frame, on the skip label or when the
// movie cannot be read, and then posts "startMovieEnd" once.
//
// The movie is data only: "startmovie.xml" names the frame size, the count, the
// number of columns and the picture ("sheet") that holds the frames left to
// right, top to bottom.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/display/NativeDisplay.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class Bitmap;
class BitmapData;
class Event;
class TextField;
}  // namespace runtime

namespace GameBase::Login::view {

struct StartMovieCfg {
    int32_t id = 0;
    int32_t type = 0;
    int32_t frame = 0;
    std::string text;
};

class StartMovieView : public runtime::Sprite {
public:
    static constexpr const char* MOVIE = "Assets/startMovie/startmovie.xml";
    static constexpr const char* TABLE = "start_movie.xml";
    static constexpr const char* END = "startMovieEnd";
    static constexpr int32_t SKIP_TEXT = 1216;
    static constexpr int32_t MAX_FRAMES = 10000;

    StartMovieView();
    ~StartMovieView() override;

    void playStartMovie();
    void dispose();
    // One displayed frame: the platform's "enterFrame" calls it.
    void enterFrameHanler();
    void skipTouchEndHandler();

    // Story markup to the bold HTML of the line, font size `size`.
    static std::string transFormToHtmlText(const std::string& text, double size);
    // The same line as one run of plain text with the colour of its first
    // element (the native field draws one format); false when nothing shows.
    static bool plainLine(const std::string& text, std::string& line, uint32_t& color);

    int32_t currentFrame() const { return _currentFrame; }
    int32_t totalFrame() const { return _totalFrame; }
    double fontSize() const { return _fontSize; }
    const std::shared_ptr<runtime::TextField>& storyField() const { return _tfStory; }
    const std::shared_ptr<runtime::TextField>& skipField() const { return _tfSkip; }
    const std::shared_ptr<runtime::Bitmap>& movie() const { return _movie; }
    const std::string& storyHtml() const { return _storyHtml; }

    std::string className() const override { return "StartMovieView"; }

private:
    void fileCallBack(const runtime::Value& content);
    void ioErrorHandler(const std::string& why);
    void loadStartMovieComplete();
    void initCfgData();
    void setTextStroyByFrame(int32_t frame);
    void showFrame(int32_t frame);
    void addTextFieldStory(int32_t width, int32_t height, double x, double y);
    void addTextFieldSkip();
    void removeMovie();
    void removeStoryComponents();
    std::shared_ptr<runtime::Bitmap> createBitmap(int32_t width, int32_t height, double x, double y);

    std::shared_ptr<runtime::BitmapData> _sheet;
    std::shared_ptr<runtime::BitmapData> _frameData;
    std::shared_ptr<runtime::Bitmap> _movie;
    int32_t _frameWidth = 0;
    int32_t _frameHeight = 0;
    int32_t _columns = 1;
    int32_t _totalFrame = 0;
    int32_t _currentFrame = 0;
    bool _playing = false;
    std::map<int32_t, StartMovieCfg> _dicCfg;
    std::map<int32_t, int32_t> _dicFrame;
    std::shared_ptr<runtime::TextField> _tfStory;
    std::shared_ptr<runtime::TextField> _tfSkip;
    std::shared_ptr<runtime::Bitmap> _bpBgup;
    std::shared_ptr<runtime::Bitmap> _bpBgDown;
    std::string _storyHtml;
    int32_t _actWidth = 640;
    int32_t _actHeight = 960;
    double _fontSize = 32;
    runtime::Subscriptions mSubs;
    runtime::Subscriptions mLife;  // last
};

}  // namespace GameBase::Login::view
