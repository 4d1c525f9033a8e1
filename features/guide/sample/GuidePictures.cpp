// The guide's, the tasks' and the help pages' own sample files, drawn by the
// sample bundle generator: the task table (a start-up table), the guide's hand
// and the dialog's highlight frame; the help pages' two main-entry icons (1 and
// 2), the detail-line and battle-entry icon (9) and the heroes page's picture
// frame (10).
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;
using runtime::Value;

struct TaskRow {
    int id, targetType, targetId, count;
    const char* des;
    int gold, tili, zuanshi, shuijing;
};

// Task 1 sends the player to the first chapter's dungeon 101, open at level 1; task 2
// is done and waits to be handed in; task 3, which follows it, asks for a summon.
const TaskRow kTasks[] = {
    {1, 15, 101, 3, "通关烬火之路", 500, 0, 20, 0},
    {2, 2, 0, 1, "赢得一场副本战斗", 300, 0, 0, 5},
    {3, 14, 0, 1, "召唤一次英灵", 200, 0, 0, 0},
};

Bytes taskTable() {
    auto dict = std::make_shared<runtime::Dictionary>();
    for (const auto& t : kTasks)
        dict->set(Value(t.id), Value::object({{"id", Value(t.id)},
                                              {"taskType", Value(1)},
                                              {"frontId", Value(t.id - 1)},
                                              {"lev", Value(1)},
                                              {"targetType", Value(t.targetType)},
                                              {"targetId", Value(t.targetId)},
                                              {"count", Value(t.count)},
                                              {"des", Value(t.des)},
                                              {"gold", Value(t.gold)},
                                              {"tili", Value(t.tili)},
                                              {"zuanshi", Value(t.zuanshi)},
                                              {"shuijing", Value(t.shuijing)}}));
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, Value(dict));
    const auto& data = bytes.data();
    return Bytes(data.begin(), data.end());
}

// A gold frame 27 x 27 whose nine-slice grid keeps 9-pixel corners.
Bytes highlight() {
    BitmapData picture(27, 27, true, 0x00000000);
    frame(picture, Rectangle(0, 0, 27, 27), 0xFFFFD040);
    frame(picture, Rectangle(1, 1, 25, 25), 0xFFFFE890);
    frame(picture, Rectangle(2, 2, 23, 23), 0xC0FFD040);
    return png(picture);
}

Files guidePictures() {
    Files files = ringEffect("Assets/Ui/newerGuide/hand", 0xFFFFE060);
    files["Assets/Config/BIN/LoadOnInit/task.cfg"] = taskTable();
    files["Assets/Ui/newerGuide/highlight.png"] = highlight();
    const std::string help = "Assets/GoodsIcon/raiders/";
    files[help + "1.png"] = iconPicture(100, 0xFF3A6EA8, 1);
    files[help + "2.png"] = iconPicture(100, 0xFF8A4A2A, 2);
    files[help + "9.png"] = iconPicture(80, 0xFF4A7A3A, 4);
    BitmapData ring(120, 120, true, 0x00000000);
    for (int i = 0; i < 4; ++i) frame(ring, Rectangle(i, i, 120 - 2 * i, 120 - 2 * i), 0xFFC8A040);
    files[help + "10.png"] = png(ring);
    return files;
}

const RegisterPictures registered("guide", &guidePictures);

}  // namespace
