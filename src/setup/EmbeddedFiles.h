#pragma once
// The files the installer carries: the freshly built veltrom ("FILES"/"MAIN"), the sample
// database, the tips, the grade table and the six sounds, as Qt resources under ":/setup".

// Registers them; the program and the tests that read them call it once before.
void LoadEmbeddedFiles();
