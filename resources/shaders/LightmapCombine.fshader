// The picture lit by the ambient colour plus the light map.
precision mediump float;
varying vec2 v_TexCoord;
uniform sampler2D u_Texture;
uniform sampler2D u_LightmapTexture;
uniform vec4 u_AmbientColor;
uniform float u_Contrast;

void main() {
    vec4 c = texture2D(u_Texture, v_TexCoord);
    vec3 light = u_AmbientColor.rgb + texture2D(u_LightmapTexture, v_TexCoord).rgb * u_Contrast;
    gl_FragColor = vec4(c.rgb * light, c.a);
}
