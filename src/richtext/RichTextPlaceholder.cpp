// Replaced by the markup parser.
