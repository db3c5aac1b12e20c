#pragma once
// Outlined text in two draws instead of nine: a copy of a font whose glyphs are grown by
// a rim, painted once into the font atlas, is drawn in the outline's colour under the
// letters. The rim is the union of the letter shifted eight ways by the radius, the
// same shape eight shifted copies drawn on screen would make.
struct ImFont;
struct ImFontAtlas;

namespace engine {

// Atlas padding that leaves room round every glyph for a rim of `radius` font pixels
// (the rim font rasterised without oversampling). Set before the atlas is built.
int paddingForRim(float radius);

// Grows every glyph of `rim`, already built into `atlas`, by `radius` font pixels: its
// quad and its pixels, which become the rim's coverage. The letters' advances stay, so
// drawn at the same place the rim lies under the letters of the same font.
void growIntoRim(ImFontAtlas& atlas, ImFont& rim, float radius);

}  // namespace engine
