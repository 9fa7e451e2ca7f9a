# sources of the units area
