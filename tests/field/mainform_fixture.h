// What the main window tests share: a recording host, a real window on a temporary settings
// file, mouse gestures on the play field and the pictures the drawing should leave.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <vector>

#include "assets/imagelists.h"
#include "assets/tdlgresources.h"
#include "core/solver.h"
#include "field/tmainform.h"
#include "platform/settingsstore.h"
#include "tests/field/fieldgestures.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"

namespace plendor {

// Writes down every request to the dialogs in order; Ask answers from a queue, Yes when empty.
class RecordingHost : public TmainformHost {
public:
    QStringList log;
    std::deque<int32_t> answers;
    int musicTicks = 0;
    // Runs inside AskLanguage, as the language dialog would.
    std::function<void()> onAskLanguage;

    int32_t Ask(int32_t code) override {
        log << QString("ask %1").arg(code);
        if (answers.empty()) {
            return kAnswerYes;
        }
        const int32_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowHighscores(int32_t score, bool viewOnly) override {
        log << QString("highscores %1 %2").arg(score).arg(viewOnly ? "view" : "entry");
    }
    void SetHighscoreDirection(int32_t direction) override {
        log << QString("direction %1").arg(direction);
    }
    void SetHighscoreList(const std::string& listName) override {
        log << QString("list %1").arg(QString::fromStdString(listName));
    }
    void AskLanguage() override {
        log << "language";
        if (onAskLanguage) {
            onAskLanguage();
        }
    }
    void ShowOptions() override { log << "options"; }
    void ShowAbout() override { log << "about"; }
    void ShowRules() override { log << "rules"; }
    void MusicTick() override { ++musicTicks; }
    void QuitHelp() override { log << "quit help"; }
    void ReportError(const std::string& message) override {
        log << "error " + QString::fromStdString(message);
    }
};

// The block `r` of `tile` repeated from the origin over the plane.
inline QImage tiledBlock(const QImage& tile, const QRect& r) {
    QImage out(r.size(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            out.setPixel(x, y, tile.pixel((r.x() + x) % tile.width(), (r.y() + y) % tile.height()));
        }
    }
    return out;
}

struct MainformFixture {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> ini = std::make_unique<SettingsStore>(settingsPath());
    TDlgResources resources;
    TBitmapList bmps = LoadImageList(ImageListId::bmps);
    ProgramValues values;
    RecordingHost host;
    std::vector<int32_t> sounds;
    std::unique_ptr<Tmainform> form;

    QString settingsPath() const { return dir.filePath("V1.ini"); }

    // Creates, shows and activates the main window; its timer is stopped afterwards so that no
    // tick changes the score while a test runs the event loop.
    void open() {
        EffectServices effects{[this](int32_t n) { sounds.push_back(n); }, [](int32_t) {}};
        form = std::make_unique<Tmainform>(values, *ini, resources, host, effects, bmps);
        form->FormCreate();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(host.log.contains("direction 1"));
        form->Timer().stop();
    }

    // A known deal under the given rules, shown at once.
    void deal(uint32_t seed, bool rabbit) {
        form->game().RabbitMode = rabbit;
        form->game().DealGame(seed);
        form->Paint();
    }

    // Deals the first seed whose shortest path to a wanted figure has one move (wantHit) or
    // more, and returns that path's first move.
    Move dealFor(bool rabbit, bool wantHit) {
        for (uint32_t seed = 0; seed < 500; ++seed) {
            deal(seed, rabbit);
            const std::vector<Move> path =
                ShortestPathToAnyWanted(form->game().Board, form->game().WantedSlots);
            if (!path.empty() && (path.size() == 1) == wantHit) {
                return path.front();
            }
        }
        qFatal("no deal with the wanted path");
    }

    const FieldGeometry& geometry() const { return form->layout().field; }
    PixelPoint centre(StickPlace place) const { return PlaceCentre(geometry(), place); }

    // The play field's rectangle of a stick place.
    QRect placeRect(StickPlace p) const {
        const FieldGeometry& g = geometry();
        const PixelPoint c = centre(p);
        const bool horizontal = p.column % 2 == 1;
        const int hw = horizontal ? g.StickHalfLength : g.StickHalfWidth;
        const int hh = horizontal ? g.StickHalfWidth : g.StickHalfLength;
        return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
    }

    QImage boxBlock(const QRect& r) const { return form->box()->surface().image().copy(r); }
    // What an empty place shows: the dark wood tiled from the play field's corner.
    QImage woodBlock(const QRect& r) const { return tiledBlock(toSurfaceFormat(bmps.item(2)), r); }
    // A stick of the size of r, taken from the top-left of the stick picture.
    QImage stickBlock(const QRect& r, bool horizontal) const {
        return toSurfaceFormat(bmps.item(horizontal ? 3 : 4)).copy(0, 0, r.width(), r.height());
    }
    bool showsStick(StickPlace p) const {
        const QRect r = placeRect(p);
        return boxBlock(r) == stickBlock(r, p.column % 2 == 1);
    }
    bool showsEmpty(StickPlace p) const {
        const QRect r = placeRect(p);
        return boxBlock(r) == woodBlock(r);
    }

    void press(PixelPoint p) { pressAt(form->box(), p); }
    void dragTo(PixelPoint p) { dragAt(form->box(), p); }
    void release(PixelPoint p) { releaseAt(form->box(), p); }
    void play(const Move& m) { playMove(form->box(), geometry(), m); }

    // The score digits' area on the tool bar as it should look for `text`: the tool bar's wood,
    // and in each glyph cell (wood AND mask) OR glyph, the cells centred on the middle.
    QImage expectedDigitArea(const QString& text) const {
        const int w = form->width();
        const int x0 = (w - 516) / 2 + 208;
        const int n = int(text.size());
        const int x1 = (w - 20 * n - 416) / 2 + 208;
        QImage out = tiledBlock(toSurfaceFormat(bmps.item(2)), QRect(x0, 22, 100, 27));
        const QImage strip = toSurfaceFormat(bmps.item(0));
        for (int k = 0; k < n; ++k) {
            const int g = text[k] == '-' ? 0 : text[k].digitValue() + 1;
            for (int dy = 0; dy < 27; ++dy) {
                for (int dx = 0; dx < 19; ++dx) {
                    const int x = x1 + 20 * k - x0 + dx;
                    const QRgb under = out.pixel(x, dy);
                    const QRgb mask = strip.pixel(20 * g + dx, 27 + dy);
                    const QRgb glyph = strip.pixel(20 * g + dx, dy);
                    out.setPixel(x, dy, (under & mask) | glyph);
                }
            }
        }
        return out;
    }
    QImage digitArea() const {
        const int x0 = (form->width() - 516) / 2 + 208;
        return form->tool()->surface().image().copy(x0, 22, 100, 27);
    }

    // The names of the values in the settings file, in file order.
    QStringList storedNames() const {
        QFile file(settingsPath());
        QStringList names;
        if (!file.open(QIODevice::ReadOnly)) {
            return names;
        }
        for (const QByteArray& line : file.readAll().split('\n')) {
            const int eq = int(line.indexOf('='));
            if (eq > 0) {
                names << QString::fromUtf8(line.left(eq)).trimmed();
            }
        }
        return names;
    }
};

}  // namespace plendor
