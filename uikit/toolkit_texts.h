#pragma once
// The toolkit's own texts (the folder tree's "Home directory", the help
// window's tabs and buttons, its stock dialogs) in the program's language,
// from the toolkit's message catalogues that the system installs.

// A language whose catalogue is missing keeps the toolkit's English texts.
void zvkTranslateToolkitTexts(int languageIndex);
// Back to the toolkit's English texts.
void zvkResetToolkitTexts();
