#pragma once

#include "app/look.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class PictureBox;
class Prompts;
class QCheckBox;
class QLabel;
class QPushButton;
class QRect;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTimer;

// Where a window of the wanted size goes beside the main window's frame on
// screen: to its right, else to its left, narrowed to the room there down to
// leastWidth; with no such room, at the screen's right edge. Never beyond the
// screen.
QRect BesideWindow(const QRect& main, QSize wanted, int leastWidth, const QRect& screen);

// The Look window: a picture put into the palette and shown through the
// window's fade and ghost tables and an alpha table of the effect colours, as
// the game would draw it. Beside the main window, one at a time; it follows
// every change of the palette, the tables and the effect colours.
class LookWindow : public QWidget {
    Q_OBJECT
public:
    // The opacity the window's ghost table was built at.
    using GhostOpacity = std::function<std::uint8_t()>;

    LookWindow(Prompts& prompts, GhostOpacity ghostOpacity, QWidget* parent);
    ~LookWindow() override;

    QPushButton* ctrlLookOpenScene;
    QPushButton* ctrlLookBuiltInScene;
    QScrollArea* ctrlLookScroll;
    PictureBox* ctrlLookPic;
    QLabel* ctrlLookInspector; // the pixel under the mouse, before and after each table
    QCheckBox* ctrlLookLight;
    QSlider* ctrlLookLevel;
    QLabel* ctrlLookLevelText;
    PictureBox* ctrlLookStrip; // the light at levels 0, 9, 18 ... 63, reduced
    QCheckBox* ctrlLookGhost;
    QPushButton* ctrlLookOpenOver;
    QPushButton* ctrlLookBuiltInShape;
    QSpinBox* ctrlLookOverX;
    QSpinBox* ctrlLookOverY;
    QLabel* ctrlLookGhostOpacity;
    QCheckBox* ctrlLookAlpha;
    QSpinBox* ctrlLookEffect;
    QSpinBox* ctrlLookAlphaLevel;
    QSpinBox* ctrlLookRadius;
    QSpinBox* ctrlLookDiscX;
    QSpinBox* ctrlLookDiscY;
    QLabel* ctrlLookStatus; // why a layer is not drawn
    QPushButton* ctrlLookExport;
    QPushButton* ctrlLookConvert; // opens Convert Pictures

    void ctrlLookOpenScene_Click();
    void ctrlLookBuiltInScene_Click();
    void ctrlLookOpenOver_Click();
    void ctrlLookBuiltInShape_Click();
    void ctrlLookExport_Click();

    // Takes in whatever changed since the last drawing (the palette, the fade
    // or ghost table, the effect colours, the BigFade bitmap shown by
    // default) and redraws.
    void FollowChanges();

    // What the window shows, as palette indices.
    IndexImage Shown() const;
    // The scene pixel under a logical point of the picture, if any.
    std::optional<LookPoint> ScenePixelAt(QPointF point, double ratio) const;
    // The inspector's text for a scene pixel.
    QString Inspect(LookPoint pixel) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Inputs;

    QWidget* BuildSceneColumn();
    QWidget* BuildLightBox();
    QWidget* BuildGhostBox();
    QWidget* BuildAlphaBox();
    void Connect();
    // The picture of a file, or nothing after an error box.
    std::shared_ptr<const Image> OpenPicture(const QString& title);
    void UseScene(std::shared_ptr<const Image> picture, bool chosen);
    void UseOver(std::shared_ptr<const Image> picture);
    void RemapPictures();
    void RebuildAlpha();
    LookLayers Layers() const;
    void Redraw();
    void PaintScene(PictureBox& box, QPainter& painter) const;
    void PaintStrip(PictureBox& box, QPainter& painter) const;
    void MouseOnScene(QPointF point, bool pressed, bool held);
    // The inspector's line for the pixel last under the mouse, as the
    // layers stand now.
    void ShowInspected();
    // Beside the main window, at the first showing.
    void PlaceBesideMainWindow();

    Prompts& prompts_;
    GhostOpacity ghostOpacity_;
    std::unique_ptr<Inputs> drawnFrom_;
    std::shared_ptr<const Image> scenePicture_;
    bool sceneChosen_ = false; // false: the BigFade bitmap or the built-in scene
    std::shared_ptr<const Image> overPicture_;
    IndexImage scene_;
    IndexImage over_;
    std::unique_ptr<AlphaTable> alpha_;
    std::optional<LookPoint> grip_; // where the laid-over picture is held while dragged
    std::optional<LookPoint> inspected_;
    bool placed_ = false;
    QTimer* follow_;
};
