#pragma once

// The one place that includes <windows.h>. The library calls the ...A functions by name, so the macros that choose
// between the two spellings only get in the way: they would rename members such as TCanvas::TextOut.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>
// After windows.h, and here, so that a later inclusion cannot bring its macros back.
#include <commdlg.h>
#include <mmsystem.h>

#undef AppendMenu
#undef CopyFile
#undef CreateDirectory
#undef CreateFile
#undef CreateFont
#undef CreateWindow
#undef DeleteFile
#undef DispatchMessage
#undef DrawState
#undef DrawText
#undef FindResource
#undef FindText
#undef FindWindow
#undef GetCharWidth
#undef GetClassInfo
#undef GetClassName
#undef GetComputerName
#undef GetCurrentDirectory
#undef GetCurrentTime
#undef GetDateFormat
#undef GetDiskFreeSpace
#undef GetDriveType
#undef GetFreeSpace
#undef GetMessage
#undef GetObject
#undef GetProp
#undef GetTempPath
#undef GetTextMetrics
#undef GetTimeFormat
#undef GetUserName
#undef GetWindowsDirectory
#undef GetWindowText
#undef InsertMenu
#undef LoadBitmap
#undef LoadCursor
#undef LoadIcon
#undef LoadImage
#undef LoadMenu
#undef LoadString
#undef MessageBox
#undef MoveFile
#undef PlaySound
#undef PostMessage
#undef RegisterClass
#undef ReplaceText
#undef SendMessage
#undef SetProp
#undef SetWindowText
#undef TextOut
#undef UnregisterClass
#undef Yield
