#pragma once

class QUrl;

// Hands a file or an address to the desktop's program for its type (xdg-open) and says
// whether that worked: xdg-open's exit status, waited for a few seconds. Where xdg-open is
// missing, or finds no program for the type, the answer is false, so that the caller can fall
// back or say so; an opener still busy after the wait counts as opened.
namespace DesktopOpener
{
bool open(const QUrl &url);
}
