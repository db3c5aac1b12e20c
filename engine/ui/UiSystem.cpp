/*
 * Every pass over the interface, for hits or for drawing, goes through one walk of the placed
 * hierarchy, so what a finger hits matches what is drawn. beginFrame runs the queued edits, then
 * the controller focus, then lets go of fingers whose widget was hidden, and only then handles the
 * frame's touches. A finger going down gets a Finger record that fixes its pressed and dragged
 * objects; later phases look that record up by id, and the lift removes it. Handlers may hide or
 * destroy objects at any point, so records hold Refs and deliver checks its object again on each
 * call.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImGuiPainter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PadFocus.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

// A widget switched off for input keeps every finger from its object.
bool blocked(const GameObject& object) {
    // A disabled Selectable has no say here; only one that is enabled yet not interactable blocks.
    for (const Selectable* s : object.getComponents<Selectable>())
        if (s->enabled() && !s->interactable()) return true;
    return false;
}

template <class... Handlers>
bool handles(const GameObject& object) {
    // Handlers on disabled components do not count, so target() goes on to the parent.
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && (... || (dynamic_cast<const Handlers*>(c.get()) != nullptr))) return true;
    return false;
}

// The nearest object from `hit` up that has one of the handlers, unless it is blocked.
template <class... Handlers>
GameObject* target(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        GameObject& object = t->gameObject();
        // The search ends at the first object with a handler even when it is blocked: a
        // switched-off button inside a clickable panel gives null, not the panel.
        if (handles<Handlers...>(object)) return blocked(object) ? nullptr : &object;
    }
    return nullptr;
}

template <class Handler, class Call>
void deliver(GameObject* object, Call call) {
    // Checked at each delivery and not just at the press, because the object may have been hidden
    // or switched off while the finger was down.
    if (!object || !object->activeInHierarchy() || blocked(*object)) return;
    // A handler may add, remove or destroy components, so the loop runs over its own list of Refs
    // and tests each one just before its call.
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(c)) call(*handler);
    }
}

bool within(const GameObject* object, const GameObject* ancestor) {
    return object && ancestor && (object == ancestor || object->transform().isChildOf(ancestor->transform()));
}

}  // namespace

UiSystem::UiSystem(World& world)
    : Module(world), input_(world.module<Input>()), padFocus_(std::make_unique<PadFocus>(*this, input_)) {}

UiSystem::~UiSystem() = default;

void UiSystem::endFrame() {
    // Called every frame but does its work once: painter_ stays null until there is a renderer
    // with a window, so a headless world returns here or two lines below.
    if (painter_) return;
    Renderer* renderer = world_.findModule<Renderer>();
    if (!renderer || !renderer->window()) return;
    painter_ = std::make_shared<ImGuiPainter>(input_, *renderer->window());
    // The drawer also captures `this`, which it uses only after the weak pointer locks; once
    // painter_ goes with this object, the drawer does nothing.
    renderer->addOverlayDrawer([this, painter = std::weak_ptr<ImGuiPainter>(painter_)] {
        if (auto p = painter.lock()) paint(*p);
    });
}

void UiSystem::addCanvas(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void UiSystem::removeCanvas(Canvas& canvas) {
    // Clears out references to canvases that no longer exist along with the one being removed.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::roots() const {
    std::vector<Canvas*> out;
    // A canvas nested in another is left out, since the walk of its root reaches its objects;
    // listing it too would draw them twice.
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.get(); c && c->isActiveAndEnabled() && rootCanvas(c->gameObject()) == c) out.push_back(c);
    // Stable, so canvases of equal sortOrder keep the order they were shown in, the later one on
    // top.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {

template <class Fn>
void walk(GameObject& object, const Placement& at, Fn& fn) {
    // The parent comes first because each child's placement is worked out from its parent's. An
    // inactive child is skipped with its whole subtree.
    fn(object, at);
    for (Transform* child : object.transform().children()) {
        GameObject& c = child->gameObject();
        if (c.activeInHierarchy()) walk(c, at.child(c), fn);
    }
}

}  // namespace

template <class Fn>
void UiSystem::visit(Canvas& canvas, Fn&& fn) const {
    if (auto root = place(canvas.gameObject())) walk(canvas.gameObject(), *root, fn);
}

GameObject* UiSystem::raycast(Vec2 screen) const {
    const std::vector<Canvas*> canvases = roots();
    // Walks the drawing order backwards: with sort orders 0 and 5, the canvas at 5 is tested first
    // and a hit there ends the search.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        GameObject* hit = nullptr;  // the last one drawn wins
        visit(**canvas, [&](GameObject& object, const Placement& at) {
            for (const auto& c : object.components())
                if (const auto* g = dynamic_cast<const Graphic*>(c.get());
                    g && g->raycastTarget && g->isActiveAndEnabled() && at.contains(screen)) {
                    hit = &object;
                    // Leaves only the component loop; the walk goes on, so an object drawn later
                    // can still replace this hit.
                    break;
                }
        });
        if (hit) return hit;
    }
    return nullptr;
}

void UiSystem::visitAll(const std::function<void(GameObject&, const Placement&)>& fn) const {
    for (Canvas* canvas : roots()) visit(*canvas, fn);
}

GameObject* UiSystem::pressTarget(Vec2 screen) const {
    // Must look for the same handlers as press(), or the answer would differ from what a real
    // finger presses.
    return target<PointerDownHandler, PointerClickHandler>(raycast(screen));
}

bool UiSystem::padNavigating() const { return padFocus_->navigating(); }
Selectable* UiSystem::padFocused() const { return padFocus_->focused(); }

namespace {

// A ring just outside the element, so the player sees which widget the controller has.
// White while left and right change the slider it is on.
void paintFocusRing(UiPainter& painter, const Placement& at, bool adjusting) {
    const Color kRing = adjusting ? Color::white() : Color{1.f, 0.78f, 0.16f, 1.f};
    // The ring scales with the interface: at scale 0.5 it is 4 pixels wide, and the margin is 4 /
    // 0.5 = 8 in the rectangle's own units. The 1e-3 floor avoids a division by zero; a scale of 0
    // gives a margin of 0.
    const float width = 8.f * at.scale();
    const std::array<Vec2, 4> outer = [&] {
        Placement grown = at;
        const Vec2 margin = Vec2(width) / std::max(at.scale(), 1e-3f);
        grown.rect.min -= margin;
        // Twice the margin, because moving min out by one margin has already shifted the far edge
        // back by that much.
        grown.rect.size += 2.f * margin;
        return grown.screenCorners();
    }();
    const std::array<Vec2, 4> inner = at.screenCorners();
    std::vector<UiVertex> vertices;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        // Each side of the ring is a quad between an outer and an inner edge, cut into two
        // triangles: 4 sides of 6 vertices make 24. The last side wraps round, with i = 3 and j =
        // 0.
        for (const Vec2& p : {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]})
            vertices.push_back({p, Vec2(0.f), kRing});
    }
    painter.triangles(vertices, nullptr);
}

}  // namespace

void UiSystem::paint(UiPainter& painter) const {
    for (Canvas* canvas : roots())
        visit(*canvas, [&](GameObject& object, const Placement& at) {
            for (const auto& c : object.components())
                if (auto* p = dynamic_cast<Paintable*>(c.get()); p && c->isActiveAndEnabled()) p->paint(painter, at);
        });
    // Drawn after all canvases so that none of them covers the ring.
    if (const Selectable* focus = padFocus_->navigating() ? padFocus_->focused() : nullptr)
        if (auto at = place(focus->gameObject())) paintFocusRing(painter, *at, padFocus_->adjusting());
}

void UiSystem::takeFocus(InputField& field) {
    InputField* previous = focused_.get();
    // The new field is stored before the old one ends its edit, so a dropFocus() for the old field
    // during endEdit() finds another field in focus and leaves it alone.
    focused_ = &field;
    if (previous && previous != &field) previous->endEdit();
}

void UiSystem::dropFocus(InputField& field) {
    // A field that has already lost the focus to another must not clear the newer one's.
    if (focused_.get() == &field) focused_ = nullptr;
}

UiSystem::Finger* UiSystem::finger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

void UiSystem::beginFrame() {
    // The list is swapped for an empty one first, so an edit that queues another neither disturbs
    // this loop nor runs it in the same frame.
    for (auto& edit : std::exchange(edits_, {})) edit();
    padFocus_->update(world_.time().unscaledDeltaTime());
    // Comes before the touches, so a finger lifted in this same frame still gives a widget hidden
    // earlier its pointer-up.
    letGoOfHidden();
    for (const Touch& touch : std::vector<Touch>(input_.touches())) {
        Finger* f = finger(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
                // A second Began for a finger already held is ignored, as are moves and lifts of a
                // finger with no record.
                if (!f) press(touch);
                break;
            case TouchPhase::Moved:
                if (f) drag(touch, *f);
                break;
            case TouchPhase::Ended:
                if (f) release(touch, *f);
                break;
            case TouchPhase::Stationary: break;
        }
    }
}

// A panel opening over a held pedal or arrow hides it under the finger, and the real lift
// could no longer reach it: the widget hears the finger lift as soon as it is hidden, once.
void UiSystem::letGoOfHidden() {
    for (Finger& f : fingers_) {
        GameObject* pressed = f.pressed.get();
        if (!pressed || pressed->activeInHierarchy()) continue;
        // Cleared before the handlers run, so the real lift later finds nothing pressed and sends
        // neither a second pointer-up nor a click.
        f.pressed = nullptr;
        const PointerEvent event{f.id, f.lastPosition, Vec2(0.f), f.pressPosition, f.canvas.get()};
        // deliver() would refuse an inactive object, so the calls are made here, testing only the
        // component's own enabled() and not whether it is active.
        std::vector<Ref<Component>> components;
        for (const auto& c : pressed->components()) components.emplace_back(c.get());
        for (const Ref<Component>& ref : components)
            if (auto* handler = dynamic_cast<PointerUpHandler*>(ref.get()); handler && ref->enabled())
                handler->onPointerUp(event);
    }
}

void UiSystem::press(const Touch& touch) {
    GameObject* hit = raycast(touch.position);
    GameObject* pressed = target<PointerDownHandler, PointerClickHandler>(hit);
    // Pressing anything outside the focused field, empty space included, ends its edit; pressing
    // the field or a child of it does not.
    if (InputField* field = focused_.get(); field && !within(pressed, &field->gameObject())) field->endEdit();
    // Press and drag targets are searched separately from the same hit, so a button inside a
    // draggable list can be pressed while the list takes the drag.
    Finger f{touch.fingerId, pressed, target<DragHandler, EndDragHandler>(hit), touch.position, touch.position,
             hit ? rootCanvas(*hit) : nullptr, false};
    // Recorded even when nothing was hit. As only Began presses, a finger that went down off the
    // interface and slides onto a widget does not press it.
    fingers_.push_back(f);
    const PointerEvent event{touch.fingerId, touch.position, Vec2(0.f), touch.position, f.canvas.get()};
    deliver<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.onPointerDown(event); });
}

void UiSystem::drag(const Touch& touch, Finger& f) {
    // The delta needs the previous position, so the event is built before lastPosition is
    // overwritten.
    const PointerEvent event{f.id, touch.position, touch.position - f.lastPosition, f.pressPosition, f.canvas.get()};
    f.lastPosition = touch.position;
    f.moved = true;
    deliver<DragHandler>(f.dragged.get(), [&](DragHandler& h) { h.onDrag(event); });
}

void UiSystem::release(const Touch& touch, Finger& finger) {
    // A copy, because the erase below invalidates the reference. The record goes before any
    // handler runs, so the finger no longer counts as held during them.
    const Finger f = finger;
    std::erase_if(fingers_, [&](const Finger& x) { return x.id == f.id; });
    const PointerEvent event{f.id, touch.position, touch.position - f.lastPosition, f.pressPosition, f.canvas.get()};
    GameObject* pressed = f.pressed.get();
    deliver<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(event); });
    // The hit test is made again after the pointer-up handlers. Lifting over the pressed object or
    // one of its children clicks; sliding off first cancels the click.
    if (pressed && within(raycast(touch.position), pressed))
        deliver<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(event); });
    // A tap that never moved gets no onEndDrag; after a drag it comes last, following pointer-up
    // and click.
    if (f.moved) deliver<EndDragHandler>(f.dragged.get(), [&](EndDragHandler& h) { h.onEndDrag(event); });
}

}  // namespace engine
