// Keeps a folder with no sources yet a valid library.
