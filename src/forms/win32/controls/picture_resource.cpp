#include "controls/picture_resource.h"

#include <cstdlib>

#include "application/wide_text.h"

namespace forms {

PictureResource::PictureResource(const char *name) : name_(name ? toWide(name) : std::wstring())
{
}

HBITMAP PictureResource::bitmap() const
{
    if (!loaded_ && !name_.empty())
        bitmap_.reset(static_cast<HBITMAP>(
            LoadImageW(GetModuleHandleW(nullptr), name_.c_str(), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
    loaded_ = true;
    return bitmap_.get();
}

SIZE PictureResource::size() const
{
    if (name_.empty())
        return {};
    HMODULE program = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(program, name_.c_str(), RT_BITMAP);
    const void *data = found ? LockResource(LoadResource(program, found)) : nullptr;
    if (!data || SizeofResource(program, found) < sizeof(BITMAPCOREHEADER))
        return {};
    // A bitmap resource is the file without its file header: the header of
    // the bitmap's format first, of either of its two sizes.
    const auto *core = static_cast<const BITMAPCOREHEADER *>(data);
    if (core->bcSize == sizeof(BITMAPCOREHEADER))
        return {core->bcWidth, core->bcHeight};
    if (SizeofResource(program, found) < sizeof(BITMAPINFOHEADER))
        return {};
    const auto *info = static_cast<const BITMAPINFOHEADER *>(data);
    return {info->biWidth, std::abs(info->biHeight)};  // negative: stored top row first
}

}  // namespace forms
