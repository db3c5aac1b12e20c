#pragma once
// The interface's input and drawing. Each frame, before any update, it turns the
// frame's touches into pointer events on widgets: a finger that goes down is hit-tested
// against the raycast targets of the shown canvases, topmost first (higher sort order,
// then later in the hierarchy), and its press, drags and lift go to the handlers found
// from the element it hit (see PointerHandlers.h). Layout and hit-testing are ours, so a
// script's finger and a player's reach a widget the same way; painting goes through a
// UiPainter, which only a window has. A game controller moves a focus among the widgets
// (see PadFocus.h), drawn as a ring round the focused one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

class Canvas;
class GameObject;
class ImGuiPainter;
class Input;
class InputField;
class PadFocus;
class Selectable;
class UiPainter;
struct Placement;
struct Touch;

class UiSystem : public Module {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    static constexpr FrameStage kStage = FrameStage::Interface;
    void beginFrame() override;
    // Once the world has a window, has the renderer draw the interface in every frame.
    void endFrame() override;

    // The element whose raycast target is topmost under a screen point, or null.
    GameObject* raycast(Vec2 screen) const;
    // Is there interface under this screen point (so the finger is not on the world)?
    bool isPointerOverUi(Vec2 screen) const { return raycast(screen) != nullptr; }

    // Draws every shown canvas, lowest sort order first.
    void paint(UiPainter& painter) const;
    // Runs `edit` at the start of the next frame (painters report edits while drawing).
    void queueEdit(std::function<void()> edit) { edits_.push_back(std::move(edit)); }

    // The controller works the interface this frame, and the widget it has in focus.
    bool padNavigating() const;
    Selectable* padFocused() const;

    InputField* focusedField() const { return focused_.get(); }
    void takeFocus(InputField& field);
    void dropFocus(InputField& field);

private:
    friend class Canvas;
    friend class PadFocus;
    struct Finger {
        int id;
        Ref<GameObject> pressed;
        Ref<GameObject> dragged;
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<Canvas> canvas;
        bool moved;
    };

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    // Shown root canvases, in drawing order.
    std::vector<Canvas*> roots() const;
    // visit() over every shown root canvas, in drawing order.
    void visitAll(const std::function<void(GameObject&, const Placement&)>& fn) const;
    // The object a finger pressing at `screen` would press, or null.
    GameObject* pressTarget(Vec2 screen) const;
    // Calls fn(object, placement) for the canvas and every shown object under it, parents
    // before children, in drawing order.
    template <class Fn>
    void visit(Canvas& canvas, Fn&& fn) const;

    void press(const Touch& touch);
    void drag(const Touch& touch, Finger& finger);
    void release(const Touch& touch, Finger& finger);
    void letGoOfHidden();
    Finger* finger(int id);

    Input& input_;
    std::vector<Ref<Canvas>> canvases_;  // in the order they were shown
    std::vector<Finger> fingers_;
    std::vector<std::function<void()>> edits_;
    Ref<InputField> focused_;
    std::unique_ptr<PadFocus> padFocus_;
    std::shared_ptr<ImGuiPainter> painter_;  // the renderer's drawer holds it weakly
};

}  // namespace engine
