# sources of the window area
