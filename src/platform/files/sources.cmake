# sources of the files area
