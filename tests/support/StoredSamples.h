#pragma once

// Valid contents of what the library stores, made in code, for the tests that read them back: list files, buffers
// and settings.

#include <vux/core/buffers/VUXBuffer.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXGenericList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/system/decorators/VUXForm.h>
#include <vux/system/recent/VUXMRUList.h>

#include <string_view>

namespace vux::test {

/// Makes a picture of the given size and depth.
using TSamplePicture = TBitmap (*)(int width, int height, TPixelFormat format);

/// A list of each kind, with a plain item and a compressed one; the pictures are made by `picture`.
TOwned<TVUXImageList> SampleImageList(TSamplePicture picture);
TOwned<TVUXBitmapList> SampleBitmapList(TSamplePicture picture);
TOwned<TVUXWaveList> SampleWaveList();
TOwned<TVUXStringList> SampleStringList();
TOwned<TVUXGenericList> SampleGenericList();

/// Makes each item of `buffer` a text with its ending zero.
void GiveTextItemSizes(TVUXBuffer& buffer);

/// Gives `buffer` items of text, and puts three of them into it, one empty.
void FillSampleBuffer(TVUXBuffer& buffer);

/// Links a form's decorator and its list of recent files to `ini`, which keeps them in the settings file `file_name`.
void LinkSettings(TVUXIniCtrl& ini, TVUXForm& keeper, TVUXMRUList& recent, std::string_view file_name);

}  // namespace vux::test
