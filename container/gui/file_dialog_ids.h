#pragma once
// Fixed ids of the file dialog's own controls; the preview's windows of a
// subclass use the ids after them.
inline constexpr int zvkID_FILE_DIALOG_CREATE_FOLDER = 20002;
inline constexpr int zvkID_FILE_DIALOG_SELECT_ALL = 20003;
inline constexpr int zvkID_FILE_DIALOG_CURRENT_FOLDER = 20004;
inline constexpr int zvkID_FILE_DIALOG_NEW_FOLDER = 20005;
inline constexpr int zvkID_FILE_DIALOG_PREVIEW = 20008;
inline constexpr int zvkID_FILE_DIALOG_NEW_FOLDER_LABEL = 20014;
inline constexpr int zvkID_FILE_DIALOG_CURRENT_FOLDER_LABEL = 20015;
