#pragma once

#include "rooms/brush.h"
#include "rooms/kit.h"

namespace quillo::roomtool {

/// Turns drawings of the kit into plain SVG: follows their parts, repeats and transforms, in a room's colours.
class Painter {
public:
    /// Parts that the room chooses, such as the view from its windows, by the name that drawings use for them.
    using Slots = std::map<std::string, const Element*, std::less<>>;

    Painter(const Kit& kit, Palette palette, Slots slots, Camera camera = {})
        : kit(kit), palette(std::move(palette)), slots(std::move(slots)), camera(camera) {}

    Picture paint(const Element& drawing, const glm::dmat4& frame = glm::dmat4(1)) const;
    /// The soft shadow under a footprint.
    Picture contactShadow(const Box& footprint, const glm::dmat4& frame) const;
    /// The shadow that a hung thing throws on its wall.
    static Picture wallShadow(const Picture& thing);

private:
    /// What an element takes over from those around it.
    struct Context {
        glm::dmat4 frame;
        Box view = kStage;
        /// The colour that "current" stands for.
        Colour current;
        /// Which copy of a repeat this is.
        int copy = 0;
        /// Differs from copy to copy, for small changes of tone.
        unsigned seed = 0;
        int nesting = 0;
    };
    /// Copies that wait until their siblings have been drawn.
    using Postponed = std::vector<std::pair<const Element*, Context>>;

    std::vector<Context> copies(const Element& element, const Context& outer) const;
    void drawAll(Picture& picture, std::span<const Element> elements, const Context& outer) const;
    void draw(Picture& picture, const Element& element, Context context) const;
    void drawGroup(Picture& picture, const Element& group, Context context) const;
    void drawShape(Picture& picture, const Element& shape, const Context& context) const;
    Colour colour(const Element& element, std::string_view attribute, const Context& context) const;
    Colour resolve(std::string_view token, const Context& context) const;

    const Kit& kit;
    Palette palette;
    Slots slots;
    Camera camera;
};

}  // namespace quillo::roomtool
