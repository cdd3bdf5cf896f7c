#pragma once

// Style bits of printed text: how the page engine draws a text and how the printouts describe
// theirs. A bit that is not listed has no effect.
namespace PrintoutStyle
{
inline constexpr unsigned Bold = 0x0001;
inline constexpr unsigned Italic = 0x0002;
inline constexpr unsigned Underline = 0x0004;
inline constexpr unsigned StrikeOut = 0x0008;
inline constexpr unsigned Boxed = 0x0010;   // the box's outline is drawn around the text
inline constexpr unsigned Plain = 0x0020;   // no effect of its own: plain left-aligned text
inline constexpr unsigned Right = 0x0040;   // ignored when Centred is set
inline constexpr unsigned Centred = 0x0080; // horizontally
inline constexpr unsigned ExpandTabs = 0x0100;
inline constexpr unsigned SingleLine = 0x0200; // otherwise lines wrap at word boundaries
inline constexpr unsigned NoClip = 0x0400;
inline constexpr unsigned VCentred = 0x0800;
inline constexpr unsigned Keep = 0xFFFF; // keep the style of the previous text
} // namespace PrintoutStyle
